#pragma once

namespace platform {

// The user's answer to the file-access question: a setting gives the one a
// desktop run starts with (Settings::filePermission), the file system port
// asks for it (io::FileSystem::requestPermission).
enum class Permission { Undecided, Granted, Refused };

}  // namespace platform
