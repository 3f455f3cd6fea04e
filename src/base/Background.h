#pragma once
// Background work runs on Qt's thread pools, one way throughout: the recent boards
// are written on a pool of one thread (in the order the boards closed), a video on a
// pool of its own, the plan's thumbnails and the handout's pictures on pools of a few
// threads. A pool whose jobs make large pictures lets its threads go as soon as they
// are idle (setExpiryTimeout(0)): a kept thread keeps the memory it worked in.
// A pool's owner waits for it before going (QThreadPool::waitForDone, also done by
// its destructor), so what was started is finished, or cancelled through the flag
// its job reads, before the program ends.
#include <QThreadPool>

#include <future>
#include <memory>
#include <type_traits>

namespace kel {

// Runs `job` on `pool` and gives its result through the future, which (unlike
// std::async's) does not wait in its destructor: the pool's owner waits for the pool.
template <class Job>
std::future<std::invoke_result_t<Job>> RunOn(QThreadPool& pool, Job job)
{
    using Result = std::invoke_result_t<Job>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    pool.start([task] { (*task)(); });
    return result;
}

} // namespace kel
