#include "OnboardingView.h"

#include "SymbolImage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace folimo {
namespace {

constexpr int viewWidth = 380;
constexpr int inset = 28;
constexpr int spacing = 14;
constexpr int iconSize = 88;
constexpr auto permissionCheckInterval = std::chrono::seconds(1);
const QColor systemGreen(52, 199, 89);

QLabel *dimmedLabel(const QString &text, int pixelSize)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLabel *titleLabel()
{
    auto *title = new QLabel(QStringLiteral("Fix text in any app"));
    QFont font = title->font();
    font.setPixelSize(17);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    return title;
}

QLabel *iconLabel()
{
    auto *icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(iconSize, iconSize));
    icon->setFixedSize(iconSize, iconSize);
    icon->setScaledContents(true);
    return icon;
}

QWidget *grantedLabel()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *symbol = new QLabel;
    symbol->setPixmap(symbolImage(QStringLiteral("checkmark.circle.fill"), 16, systemGreen, row->devicePixelRatioF()));
    auto *text = new QLabel(QStringLiteral("Access granted"));
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, systemGreen);
    text->setPalette(palette);
    layout->addWidget(symbol);
    layout->addWidget(text);
    return row;
}

} // namespace

OnboardingView::OnboardingView(GlobalShortcuts &shortcuts, AccessibilityPermission &permission,
                               AccessibilityTrust &trust, std::function<void()> onDone, QWidget *parent)
    : QWidget(parent)
    , m_shortcuts(shortcuts)
    , m_trust(trust)
    , m_isGranted(trust.isTrusted())
    , m_explanation(dimmedLabel(QString(), 13))
    , m_granted(grantedLabel())
    , m_done(new QPushButton(QStringLiteral("Done")))
    , m_allow(new QPushButton(QStringLiteral("Allow Accessibility Access")))
    , m_hint(dimmedLabel(QStringLiteral("Switch on Folimo in the list, then come back here."), 12))
{
    setFixedWidth(viewWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->setSpacing(spacing);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(iconLabel(), 0, Qt::AlignHCenter);
    layout->addWidget(titleLabel(), 0, Qt::AlignHCenter);
    m_explanation->setFixedWidth(viewWidth - 2 * inset);
    layout->addWidget(m_explanation);
    for (QWidget *item : {m_granted, static_cast<QWidget *>(m_done), static_cast<QWidget *>(m_allow)})
        layout->addWidget(item, 0, Qt::AlignHCenter);
    m_hint->setFixedWidth(viewWidth - 2 * inset);
    layout->addWidget(m_hint);

    connect(m_done, &QPushButton::clicked, this, [onDone = std::move(onDone)] { onDone(); });
    connect(m_allow, &QPushButton::clicked, this, [&permission] { permission.request(); });
    m_permissionCheck.setInterval(permissionCheckInterval);
    connect(&m_permissionCheck, &QTimer::timeout, this, [this] {
        m_isGranted = m_trust.isTrusted();
        refresh();
    });
    refresh();
}

void OnboardingView::showEvent(QShowEvent *event)
{
    refresh();
    m_permissionCheck.start();
    QWidget::showEvent(event);
}

void OnboardingView::hideEvent(QHideEvent *event)
{
    m_permissionCheck.stop();
    QWidget::hideEvent(event);
}

void OnboardingView::refresh()
{
    m_explanation->setText(explanation());
    m_granted->setVisible(m_isGranted);
    m_done->setVisible(m_isGranted);
    m_done->setDefault(m_isGranted);
    m_allow->setVisible(!m_isGranted);
    m_allow->setDefault(!m_isGranted);
    m_hint->setVisible(!m_isGranted);
}

QString OnboardingView::explanation()
{
    const std::optional<KeyCombo> combo = m_shortcuts.currentShortcut(ShortcutName::convertSelection);
    const QString shortcut = combo ? m_shortcuts.shortcutText(*combo) : QStringLiteral("the Folimo shortcut");
    return QStringLiteral("Select text anywhere and press ") + shortcut
        + QStringLiteral(" to change its case. To read and replace the selection, Folimo needs Accessibility access.");
}

} // namespace folimo
