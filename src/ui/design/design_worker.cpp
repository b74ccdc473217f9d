// SPDX-License-Identifier: MIT
#include "ui/design/design_worker.h"

#include <utility>

namespace karvel {

DesignWorker::DesignWorker(QObject* parent)
    : QObject(parent), thread_([this](std::stop_token quit) { Run(std::move(quit)); }) {}

// The thread is joined here, in the destructor's body, while the object is still whole: a
// result the thread posts in the meantime is a queued call on a live object, which Qt then
// discards with the object.
DesignWorker::~DesignWorker() {
    {
        const std::lock_guard lock(mutex_);
        current_.request_stop();
    }
    thread_.request_stop();
    thread_.join();
}

void DesignWorker::Start(const DesignRequest& request) {
    const std::lock_guard lock(mutex_);
    current_.request_stop();
    current_ = std::stop_source();
    pending_ = request;
    pendingId_ = ++started_;
    wake_.notify_one();
}

void DesignWorker::Stop() {
    const std::lock_guard lock(mutex_);
    current_.request_stop();
    pending_.reset();
    delivered_ = ++started_;
    wake_.notify_one(); // a held search ends now
}

void DesignWorker::SetHeld(bool held) {
    const std::lock_guard lock(mutex_);
    held_ = held;
    wake_.notify_one();
}

void DesignWorker::Run(std::stop_token quit) {
    for (;;) {
        DesignRequest request;
        std::uint64_t id = 0;
        std::stop_token stop;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, quit, [this] { return pending_.has_value(); })) {
                return; // the window is going away
            }
            request = *std::exchange(pending_, std::nullopt);
            id = pendingId_;
            stop = current_.get_token();
            if (!wake_.wait(lock, quit,
                            [this, &stop] { return !held_ || stop.stop_requested(); })) {
                return;
            }
        }
        DesignResult result = FindDividers(request, stop);
        if (result.cancelled) {
            continue;
        }
        QMetaObject::invokeMethod(
            this, [this, id, request, result = std::move(result)] { Deliver(id, request, result); },
            Qt::QueuedConnection);
    }
}

void DesignWorker::Deliver(std::uint64_t id, const DesignRequest& request,
                           const DesignResult& result) {
    if (id != started_) {
        return; // a newer search has been started since
    }
    delivered_ = id;
    emit Found(request, result);
}

} // namespace karvel
