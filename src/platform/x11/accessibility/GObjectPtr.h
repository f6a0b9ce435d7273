#pragma once

#include <memory>

namespace folimo {

// Free of GLib's headers, so that those who hold a GObject need not include them.
struct GObjectUnref {
    void operator()(void *object) const;
};

void *referenceGObject(void *object);

// Owns one reference to a GObject.
template<typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

template<typename T>
GObjectPtr<T> addReference(T *object)
{
    return GObjectPtr<T>(static_cast<T *>(referenceGObject(object)));
}

} // namespace folimo
