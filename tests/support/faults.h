#pragma once
// Real file system faults for tests, without mounting anything.

#include <sys/resource.h>

// Every write that would make a file longer than `bytes` fails (EFBIG, as ENOSPC on a full
// disk) until the end of the scope; this process only.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Makes this thread obey file permissions even as root (CI runs tests as root), so that a
// folder without write permission really cannot take a new file; back at the end of the
// scope. Without root it changes nothing.
class ObeyFilePermissions {
  public:
    ObeyFilePermissions();
    ~ObeyFilePermissions();
    ObeyFilePermissions(const ObeyFilePermissions &) = delete;
    ObeyFilePermissions &operator=(const ObeyFilePermissions &) = delete;
    // False when the permissions could not be made to count.
    bool Active() const { return active_; }

  private:
    bool active_ = false;
    bool changed_ = false;
    unsigned previous_[2] = {};
};
