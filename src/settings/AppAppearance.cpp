#include "AppAppearance.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace folimo {
namespace {

QPalette darkPalette()
{
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(235, 235, 235);
    const QColor dimmed(130, 130, 135);
    // Bevels and pressed shades follow the button colour.
    QPalette palette(QColor(60, 60, 64), window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, dimmed);
    palette.setColor(QPalette::Highlight, QColor(42, 110, 210));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(90, 160, 255));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    return palette;
}

} // namespace

QString rawValue(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::light: return QStringLiteral("light");
    case AppAppearance::dark: return QStringLiteral("dark");
    case AppAppearance::system: break;
    }
    return QStringLiteral("system");
}

QString label(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::light: return QStringLiteral("Light");
    case AppAppearance::dark: return QStringLiteral("Dark");
    case AppAppearance::system: break;
    }
    return QStringLiteral("System");
}

AppAppearance storedAppearance(UserDefaults &defaults)
{
    const QString text = defaults.stringValue(appearanceKey).value_or(QString());
    for (const AppAppearance appearance : {AppAppearance::light, AppAppearance::dark})
        if (text == rawValue(appearance))
            return appearance;
    return AppAppearance::system;
}

void applyAppearance(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::system:
        // An empty palette hands the colours back to the desktop's theme.
        QApplication::setPalette(QPalette());
        break;
    case AppAppearance::light:
        QApplication::setPalette(QApplication::style()->standardPalette());
        break;
    case AppAppearance::dark:
        QApplication::setPalette(darkPalette());
        break;
    }
}

} // namespace folimo
