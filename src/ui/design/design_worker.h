// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_search.h"

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace karvel {

// Runs the designer's searches on a thread of its own, so that the window never waits for one.
// Only the newest search counts: starting one asks the one still running to stop (through its
// stop token, which FindDividers polls between legs), and the result of any search that was not
// the newest when it finished is dropped on the window's thread, never delivered. A result
// comes back as a queued call on the window's thread, in the order the searches were started.
//
// With a yield asked a search runs in two steps (design_search.h): the worst case first, whose
// rows come back at once as a partial result, then the yields of the rows, which come back as the
// whole result. A newer search stops either step; the partial result of a search stopped during
// its yields has been delivered, the whole one never is.
//
// The object lives on the window's thread; its destructor asks the running search to stop and
// waits for the thread, so that nothing is delivered to a window that is going away.
class DesignWorker : public QObject {
    Q_OBJECT

public:
    explicit DesignWorker(QObject* parent = nullptr);
    ~DesignWorker() override;

    // Starts a search for a request ValidateDesign accepts, replacing any search not yet
    // delivered. Returns at once.
    void Start(const DesignRequest& request);

    // Drops the search not yet delivered, if any, asking it to stop.
    void Stop();

    // Whether the newest search has not been delivered whole yet.
    bool Busy() const { return delivered_ != started_; }

    // While held, a search taken up waits before it runs, until released, replaced or stopped.
    // A search of the page takes milliseconds on a fast machine and seconds under a sanitizer:
    // holding it lets a test see the page while a search runs, on any machine.
    void SetHeld(bool held);
    // While held, a search whose worst case has been delivered waits before its yields, until
    // released, replaced or stopped: a test sees the page between the two steps.
    void SetYieldsHeld(bool held);

signals:
    // The newest search is done; `request` is the one Start was given. `whole` is false for the
    // worst case of a search with a yield asked, whose rows (the first request.count of the
    // worst-case order) have their budget but not yet their yield.
    void Found(const karvel::DesignRequest& request, const karvel::DesignResult& result,
               bool whole);

private:
    void Run(std::stop_token quit);
    bool WaitUnlessHeld(bool DesignWorker::*held, std::stop_token quit, std::stop_token stop);
    void Post(std::uint64_t id, const DesignRequest& request, DesignResult result, bool whole);
    void Deliver(std::uint64_t id, const DesignRequest& request, const DesignResult& result,
                 bool whole);

    // On the window's thread only.
    std::uint64_t started_ = 0;
    std::uint64_t delivered_ = 0;

    // Shared with the search thread, under the mutex: the request waiting to be taken up, its
    // number, and the stop source of the newest search.
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<DesignRequest> pending_;
    std::uint64_t pendingId_ = 0;
    std::stop_source current_;
    bool held_ = false;
    bool yieldsHeld_ = false;

    std::jthread thread_; // last, so that it starts when everything it uses exists
};

} // namespace karvel
