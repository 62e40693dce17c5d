/*
 * Writes until the bytes run out or an error other than an interruption stops it, then closes.
 */
#include "engine/write_all.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace vx {

int writeAllAndClose(int fd, std::string_view bytes, Flush flush) {
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n >= 0)
            done += std::size_t(n);
        else if (errno != EINTR)
            error = errno;
    }
    if (!error && flush == Flush::ToTheDevice && ::fsync(fd) != 0) error = errno;
    // Closes even after a failure, but keeps the earlier errno over its own.
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

}  // namespace vx
