#pragma once

#include <functional>
#include <memory>

namespace bench {

// Work a benchmark binary does once before its benchmarks run (start the
// stand-in back-end, fetch the pictures): made by a static of the bench's own
// file. What `prepare` returns is kept until the benchmarks have run and then
// let go of, before the application; none ends the run as a failure.
class BeforeRun {
public:
    using Prepare = std::function<std::shared_ptr<void>()>;
    explicit BeforeRun(Prepare prepare);
};

}  // namespace bench
