/*
 * Tightens a kernel limit or privilege in each constructor and puts the saved state back in the
 * destructor, so nested scopes must end in reverse order.
 */
#include "faults.h"

#include <csignal>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // Without this the kernel ends the process (SIGXFSZ) instead of failing the write.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    // Only the soft limit drops; with the hard limit kept, the destructor may raise it again
    // without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

namespace {

bool Capabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

// The three capability numbers are 1, 2 and 3, so the mask is 0xE and only data[0] needs clearing.
constexpr unsigned kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

} // namespace

ObeyFilePermissions::ObeyFilePermissions() {
    if (geteuid() != 0) {
        active_ = true;
        return;
    }
    __user_cap_data_struct data[2] = {};
    if (!Capabilities(data)) return;
    previous_[0] = data[0].effective;
    previous_[1] = data[1].effective;
    // The permitted set stays untouched, which lets the destructor make the capabilities effective
    // again.
    data[0].effective &= ~kOverrides;
    changed_ = SetCapabilities(data);
    active_ = changed_;
}

ObeyFilePermissions::~ObeyFilePermissions() {
    if (!changed_) return;
    __user_cap_data_struct data[2] = {};
    if (!Capabilities(data)) return;
    data[0].effective = previous_[0];
    data[1].effective = previous_[1];
    SetCapabilities(data);
}
