#pragma once

namespace core {

// The request state of a back-end client: BUSY while a request runs.
enum class DorvLoaderStatus { IDLE, BUSY };

}  // namespace core
