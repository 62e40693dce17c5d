// Permission checks as a player meets them: tests run as root skip them, so
// for its lifetime this drops the effective ids to an unprivileged user.
#pragma once
#include <unistd.h>

namespace vxtest {

class AsUnprivilegedUser {
public:
    AsUnprivilegedUser() {
        if (::geteuid() != 0) return;
        dropped_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        ok_ = dropped_;
    }
    ~AsUnprivilegedUser() {
        if (!dropped_) return;
        [[maybe_unused]] int restored = ::seteuid(0) + ::setegid(0);
    }
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

    bool ok() const { return ok_; }

private:
    static constexpr uid_t kNobody = 65534;
    bool dropped_ = false;
    bool ok_ = true;
};

}  // namespace vxtest
