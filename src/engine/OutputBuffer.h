#pragma once

#include <cstring>
#include <string>

namespace folimo {

// Collects output in a small buffer and appends it to a string in large pieces:
// cheaper than growing the string byte by byte, and it never zero-fills.
class OutputBuffer
{
public:
    static constexpr size_t capacity = 16384;

    explicit OutputBuffer(std::string &target) : m_target(target) {}
    ~OutputBuffer() { flush(); }
    OutputBuffer(const OutputBuffer &) = delete;
    OutputBuffer &operator=(const OutputBuffer &) = delete;

    // Space for n bytes (n <= capacity); call commit with what was written.
    char *reserve(size_t n)
    {
        if (size_t(m_buffer + capacity - m_cursor) < n)
            flush();
        return m_cursor;
    }
    void commit(size_t n) { m_cursor += n; }

    void append(const void *bytes, size_t n)
    {
        if (n > capacity) {
            flush();
            m_target.append(static_cast<const char *>(bytes), n);
            return;
        }
        std::memcpy(reserve(n), bytes, n);
        commit(n);
    }

    void flush()
    {
        m_target.append(m_buffer, size_t(m_cursor - m_buffer));
        m_cursor = m_buffer;
    }

private:
    std::string &m_target;
    char m_buffer[capacity];
    char *m_cursor = m_buffer;
};

} // namespace folimo
