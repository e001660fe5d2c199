/*
 * Closes the owned descriptor, on request or at destruction.
 */
#include "platform/system/file_descriptor.h"

#include <unistd.h>

namespace tessarine {

FileDescriptor::~FileDescriptor() {
    Close();
}

bool FileDescriptor::Close() {
    if (m_descriptor < 0) {
        return true;
    }
    // The member is emptied first, so a later call or the destructor finds nothing left to close.
    const int descriptor = std::exchange(m_descriptor, -1);
    return close(descriptor) == 0;
}

}  // namespace tessarine
