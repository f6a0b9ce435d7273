#include "SettingsView.h"

#include "AppAppearance.h"
#include "ShortcutField.h"
#include "SymbolImage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace folimo {
namespace {

constexpr int formWidth = 420;
constexpr auto permissionCheckInterval = std::chrono::seconds(1);
const QColor systemGreen(52, 199, 89);
const QColor systemRed(255, 59, 48);

void paintText(QWidget &widget, const QColor &color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

QWidget *allowedLabel()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *symbol = new QLabel;
    symbol->setPixmap(symbolImage(QStringLiteral("checkmark.circle.fill"), 16, systemGreen, row->devicePixelRatioF()));
    auto *text = new QLabel(QStringLiteral("Allowed"));
    paintText(*text, systemGreen);
    layout->addWidget(symbol);
    layout->addWidget(text);
    layout->addStretch();
    return row;
}

} // namespace

SettingsView::SettingsView(UserDefaults &defaults, GlobalShortcuts &shortcuts, AccessibilityPermission &permission,
                           AccessibilityTrust &trust, LoginItem &loginItem, QWidget *parent)
    : QWidget(parent)
    , m_defaults(defaults)
    , m_trust(trust)
    , m_loginItem(loginItem)
    , m_appearance(new QButtonGroup(this))
    , m_allowed(allowedLabel())
    , m_allow(new QPushButton(QStringLiteral("Allow…")))
    , m_launchAtLogin(new QCheckBox)
    , m_loginItemErrorLabel(new QLabel)
{
    setFixedWidth(formWidth);
    auto *form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("Appearance"), makeAppearancePicker());
    form->addRow(QStringLiteral("Convert selection"),
                 new ShortcutField(shortcuts, ShortcutName::convertSelection));
    form->addRow(QStringLiteral("Accessibility"), makeAccessibilityRow(permission));
    form->addRow(QStringLiteral("Launch at login"), m_launchAtLogin);
    paintText(*m_loginItemErrorLabel, systemRed);
    m_loginItemErrorLabel->setWordWrap(true);
    form->addRow(m_loginItemErrorLabel);

    connect(m_launchAtLogin, &QCheckBox::clicked, this, [this](bool isOn) { setLaunchAtLogin(isOn); });
    m_permissionCheck.setInterval(permissionCheckInterval);
    connect(&m_permissionCheck, &QTimer::timeout, this, [this] { refreshAccessibility(); });
    refreshAccessibility();
    refreshLoginItem();
}

QWidget *SettingsView::makeAppearancePicker()
{
    auto *picker = new QWidget;
    auto *layout = new QHBoxLayout(picker);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The style's own pressed shade is hard to see in a dark palette.
    picker->setStyleSheet(QStringLiteral("QPushButton:checked { background: palette(highlight);"
                                         " color: palette(highlighted-text); border: none; padding: 4px; }"));
    const AppAppearance stored = storedAppearance(m_defaults);
    for (const AppAppearance appearance : allAppearances) {
        auto *segment = new QPushButton(label(appearance));
        segment->setCheckable(true);
        segment->setChecked(appearance == stored);
        m_appearance->addButton(segment, int(appearance));
        layout->addWidget(segment);
    }
    connect(m_appearance, &QButtonGroup::idClicked, this, [this](int id) {
        const auto appearance = AppAppearance(id);
        if (rawValue(appearance) == m_defaults.stringValue(appearanceKey))
            return;
        m_defaults.setString(appearanceKey, rawValue(appearance));
        applyAppearance(appearance);
    });
    return picker;
}

QWidget *SettingsView::makeAccessibilityRow(AccessibilityPermission &permission)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_allowed);
    layout->addWidget(m_allow);
    layout->addStretch();
    connect(m_allow, &QPushButton::clicked, this, [&permission] { permission.request(); });
    return row;
}

void SettingsView::showEvent(QShowEvent *event)
{
    refreshLoginItem();
    refreshAccessibility();
    m_permissionCheck.start();
    QWidget::showEvent(event);
}

void SettingsView::hideEvent(QHideEvent *event)
{
    m_permissionCheck.stop();
    QWidget::hideEvent(event);
}

// The switch then shows what the service reports, not what was clicked.
void SettingsView::setLaunchAtLogin(bool isOn)
{
    m_loginItemError = isOn ? m_loginItem.registerItem() : m_loginItem.unregisterItem();
    refreshLoginItem();
}

void SettingsView::refreshAccessibility()
{
    const bool isGranted = m_trust.isTrusted();
    m_allowed->setVisible(isGranted);
    m_allow->setVisible(!isGranted);
}

void SettingsView::refreshLoginItem()
{
    const LoginItem::Status status = m_loginItem.status();
    m_launchAtLogin->setChecked(status == LoginItem::Status::enabled || status == LoginItem::Status::requiresApproval);
    m_loginItemErrorLabel->setText(m_loginItemError.value_or(QString()));
    m_loginItemErrorLabel->setVisible(m_loginItemError.has_value());
    // As tall as the rows need at the form's width, the error row included.
    layout()->activate();
    const int height = heightForWidth(formWidth);
    setFixedHeight(height > 0 ? height : sizeHint().height());
}

} // namespace folimo
