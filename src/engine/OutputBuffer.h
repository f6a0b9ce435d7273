#pragma once

#include "UnicodeTables.h"

#include <cstring>
#include <string>

namespace folimo {

// Collects output in a small buffer and appends it to a string in large pieces:
// cheaper than growing the string byte by byte, and it never zero-fills.
class OutputBuffer
{
public:
    static constexpr size_t capacity = 16384;
    static constexpr size_t shortLength = 16;

    explicit OutputBuffer(std::string &target) : m_target(target) {}
    ~OutputBuffer() { flush(); }
    OutputBuffer(const OutputBuffer &) = delete;
    OutputBuffer &operator=(const OutputBuffer &) = delete;

    // Space for n bytes (n <= capacity); call commit with what was written.
    char *reserve(size_t n)
    {
        if (available() < n)
            flush();
        return m_cursor;
    }
    void commit(size_t n) { m_cursor += n; }
    size_t available() const { return size_t(m_buffer + capacity - m_cursor); }

    // Converts n input bytes into as many output bytes, a buffer's worth at a
    // time: convert(in, count, out) writes count bytes for count bytes read.
    template <class Convert>
    void convertBytes(const unsigned char *p, size_t n, Convert &&convert)
    {
        for (size_t piece; n > 0; p += piece, n -= piece) {
            piece = n < capacity ? n : capacity;
            convert(p, piece, reserve(piece));
            commit(piece);
        }
    }

    [[gnu::always_inline]] void append(const void *bytes, size_t n)
    {
        if (n <= shortLength) {
            appendShort(static_cast<const char *>(bytes), n);
            return;
        }
        if (n > capacity) {
            flush();
            m_target.append(static_cast<const char *>(bytes), n);
            return;
        }
        std::memcpy(reserve(n), bytes, n);
        commit(n);
    }

    // A whole mapping at once: its array is fixed-size, so one fixed copy.
    void appendMapped(const unicode::MappedText &text)
    {
        std::memcpy(reserve(sizeof text.bytes), text.bytes, sizeof text.bytes);
        commit(text.length);
    }

    void flush()
    {
        m_target.append(m_buffer, size_t(m_cursor - m_buffer));
        m_cursor = m_buffer;
    }

private:
    // A character's bytes without a call to memcpy: two overlapping copies of
    // a fixed size cover every length from that size to twice it.
    template <size_t size>
    static void copyOverlapping(char *o, const char *bytes, size_t n)
    {
        std::memcpy(o, bytes, size);
        std::memcpy(o + n - size, bytes + n - size, size);
    }

    void appendShort(const char *bytes, size_t n)
    {
        char *o = reserve(shortLength);
        if (n >= 8)
            copyOverlapping<8>(o, bytes, n);
        else if (n >= 4)
            copyOverlapping<4>(o, bytes, n);
        else if (n >= 2)
            copyOverlapping<2>(o, bytes, n);
        else if (n == 1)
            o[0] = bytes[0];
        commit(n);
    }

    std::string &m_target;
    char m_buffer[capacity];
    char *m_cursor = m_buffer;
};

} // namespace folimo
