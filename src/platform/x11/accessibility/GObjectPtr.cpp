#include "GObjectPtr.h"

#include <glib-object.h>

namespace folimo {

void GObjectUnref::operator()(void *object) const
{
    g_object_unref(object);
}

void *referenceGObject(void *object)
{
    return g_object_ref(object);
}

} // namespace folimo
