// SPDX-License-Identifier: MIT
#include "ui/design/design_worker.h"

#include <algorithm>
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

void DesignWorker::SetYieldsHeld(bool held) {
    const std::lock_guard lock(mutex_);
    yieldsHeld_ = held;
    wake_.notify_one();
}

// Waits while the hold is set and the search is not stopped; false when the window goes away.
bool DesignWorker::WaitUnlessHeld(bool DesignWorker::*held, std::stop_token quit,
                                  std::stop_token stop) {
    std::unique_lock lock(mutex_);
    return wake_.wait(lock, quit,
                      [this, held, &stop] { return !(this->*held) || stop.stop_requested(); });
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
        }
        if (!WaitUnlessHeld(&DesignWorker::held_, quit, stop)) {
            return;
        }
        DesignResult result = FindWorstCase(request, stop);
        if (result.cancelled) {
            continue;
        }
        if (request.criterion == Criterion::Yield) {
            // The rows shown meanwhile: the first of the pool the yields are estimated for.
            DesignResult shown = result;
            const auto count = std::min(shown.candidates.size(),
                                        static_cast<std::size_t>(std::max(request.count, 0)));
            shown.candidates.resize(count);
            shown.statistics.resize(std::min(shown.statistics.size(), count));
            Post(id, request, std::move(shown), false);
            if (!WaitUnlessHeld(&DesignWorker::yieldsHeld_, quit, stop)) {
                return;
            }
            AddYields(request, result, stop);
            if (result.cancelled) {
                continue;
            }
        }
        Post(id, request, std::move(result), true);
    }
}

void DesignWorker::Post(std::uint64_t id, const DesignRequest& request, DesignResult result,
                        bool whole) {
    QMetaObject::invokeMethod(
        this,
        [this, id, request, whole, result = std::move(result)] {
            Deliver(id, request, result, whole);
        },
        Qt::QueuedConnection);
}

void DesignWorker::Deliver(std::uint64_t id, const DesignRequest& request,
                           const DesignResult& result, bool whole) {
    if (id != started_) {
        return; // a newer search has been started since
    }
    if (whole) {
        delivered_ = id;
    }
    emit Found(request, result, whole);
}

} // namespace karvel
