#pragma once

// The request state of a back-end client: BUSY while a request runs.
enum class DorvLoaderStatus { IDLE, BUSY };
