// An open file descriptor with one owner, closed when the owner ends.
#pragma once

#include <unistd.h>
#include <utility>

namespace platform {

// Closes the descriptor once: at the end of its owner unless closed (and
// checked) before with Close, or handed on with Release.
class CFileHandle {
public:
    CFileHandle() = default;
    explicit CFileHandle(int fd) : m_fd(fd) {}
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;
    CFileHandle(CFileHandle&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    CFileHandle& operator=(CFileHandle&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    ~CFileHandle() { Reset(); }

    // -1 when there is none.
    int Get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // The descriptor, no longer closed here.
    int Release() { return std::exchange(m_fd, -1); }
    // close(2)'s answer.
    int Close() { return ::close(std::exchange(m_fd, -1)); }

private:
    void Reset()
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
    }

    int m_fd{-1};
};

} // namespace platform
