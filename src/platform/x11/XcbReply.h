#pragma once

#include <cstdlib>
#include <memory>

namespace folimo {

// xcb hands out replies allocated with malloc; this owns one and frees it.
struct FreeXcbReply {
    void operator()(void *reply) const { std::free(reply); }
};

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

template <typename Reply>
XcbReply<Reply> owned(Reply *reply)
{
    return XcbReply<Reply>(reply);
}

} // namespace folimo
