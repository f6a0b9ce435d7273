#pragma once

#include "LoginItem.h"

namespace folimo {

// A desktop entry in the XDG autostart folder that starts Folimo's program file.
// Linux desktops ask for no approval, so requiresApproval never occurs.
class XdgAutostartLoginItem final : public LoginItem
{
public:
    // The person's autostart folder and this program's file.
    XdgAutostartLoginItem();
    XdgAutostartLoginItem(QString autostartFolder, QString executable);

    Status status() override;
    std::optional<QString> registerItem() override;
    std::optional<QString> unregisterItem() override;

    QString entryPath() const;
    // The Exec value that runs the program file whatever characters its path holds.
    static QString execValue(const QString &executable);

private:
    bool isExecutableFound() const;

    QString m_autostartFolder;
    QString m_executable;
};

} // namespace folimo
