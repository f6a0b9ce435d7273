#pragma once

#include "Accessibility.h"

#include <QString>

#include <memory>
#include <optional>

namespace folimo {

// The text selected in the focused element of whichever program has the focus,
// read and written through the accessibility service.
struct FocusedSelection
{
    struct Lookup;

    QString text;  // never empty in a lookup's result
    std::shared_ptr<AccessibleElement> element;
    std::optional<TextRange> range;

    static Lookup lookup(Accessibility &accessibility);
    // False when the element refuses the write or still shows the old text afterwards.
    bool replace(const QString &replacement) const;
};

struct FocusedSelection::Lookup
{
    enum class Case { found, empty, secureField, unavailable };

    Case result;
    std::optional<FocusedSelection> selection;  // for found only
};

} // namespace folimo
