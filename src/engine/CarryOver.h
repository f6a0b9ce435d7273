#pragma once

#include <string>
#include <string_view>

namespace folimo {

// Feeds text that arrives in pieces to a function that settles what it can
// (process(text, isFinal) returns the bytes it took) and keeps the unsettled
// tail, a cut-off code point or a character that may still grow, for the next.
class CarryOver
{
public:
    template <class Process>
    void feed(std::string_view piece, Process &&process)
    {
        if (m_pending.empty()) {
            m_pending.assign(piece.substr(process(piece, false)));
            return;
        }
        m_pending.append(piece);
        m_pending.erase(0, process(std::string_view(m_pending), false));
    }

    template <class Process>
    void finish(Process &&process)
    {
        process(std::string_view(m_pending), true);
        m_pending.clear();
    }

private:
    std::string m_pending;
};

} // namespace folimo
