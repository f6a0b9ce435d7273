#include "ConversionWidget.h"
#include "SymbolImage.h"
#include "WidgetMessage.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include <cmath>

using namespace folimo;

namespace {

QList<ModeButton *> modeButtons(QWidget &widget)
{
    QList<ModeButton *> buttons;
    for (QAbstractButton *button : widget.findChildren<QAbstractButton *>())
        if (auto *mode = dynamic_cast<ModeButton *>(button))
            buttons.append(mode);
    return buttons;
}

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2d));
    palette.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Text, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::PlaceholderText, QColor(0xf2, 0xf2, 0xf2, 0x80));
    palette.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

QImage render(QWidget &widget, qreal ratio = 1)
{
    widget.resize(widget.sizeHint());
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    widget.render(&painter, {}, {}, QWidget::DrawChildren);
    painter.end();
    return image;
}

// For people to look at: the view at twice the size on a plain desktop colour.
void saveForViewing(QWidget &widget, const QColor &desktop, const QString &name)
{
    const QImage view = render(widget, 2);
    QImage shot(view.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(desktop);
    QPainter(&shot).drawImage(0, 0, view);
    QDir().mkpath(QStringLiteral("renders"));
    QVERIFY(shot.save(QStringLiteral("renders/%1.png").arg(name)));
}

bool isNear(QColor actual, QColor expected, int tolerance = 12)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

constexpr int margin = FloatingPill::margin;

} // namespace

class WidgetViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No icon theme, as on a bare system: messages show the drawn symbols.
        QIcon::setThemeSearchPaths({});
    }

    void pickerListsTheModesInOrderWithTheirLabels()
    {
        ConversionWidget picker(CaseConversion::invert, [](CaseConversion) {}, [](CaseConversion) {});
        const QList<ModeButton *> buttons = modeButtons(picker);
        QCOMPARE(buttons.size(), qsizetype(allCases.size()));
        const QStringList labels{"UPPER", "lower", "Invert", "Sentence", "Title"};
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->mode(), allCases[i]);
            QCOMPARE(buttons[i]->toolTip(), labels[i]);
            QCOMPARE(buttons[i]->accessibleName(), labels[i]);
            QCOMPARE(buttons[i]->isHighlighted(), allCases[i] == CaseConversion::invert);
            QCOMPARE(buttons[i]->focusPolicy(), Qt::NoFocus);
        }
    }

    void pickerSizeIsItsPartsAndKeepsItWithAnyHighlight()
    {
        ConversionWidget picker(CaseConversion::upper, [](CaseConversion) {}, [](CaseConversion) {});
        const QList<ModeButton *> buttons = modeButtons(picker);
        int rowWidth = 0;
        for (ModeButton *button : buttons) {
            QVERIFY(button->sizeHint().width() >= 54);
            QCOMPARE(button->sizeHint().height(), buttons.first()->sizeHint().height());
            rowWidth += button->sizeHint().width();
        }
        const QSize size = picker.sizeHint();
        QCOMPARE(size, QSize(rowWidth + 4 * 2 + 2 * 4 + 2 * margin,
                             buttons.first()->sizeHint().height() + 2 * 4 + 2 * margin));
        for (CaseConversion mode : allCases) {
            picker.setHighlighted(mode);
            QCOMPARE(picker.sizeHint(), size);
            QCOMPARE(std::count_if(buttons.begin(), buttons.end(), [](auto *b) { return b->isHighlighted(); }), 1);
        }
    }

    void messageIsNeverShortened()
    {
        const QString longText = QString("Select some text first ").repeated(12);
        WidgetMessage shortMessage("Select some text first", "text.cursor");
        WidgetMessage longMessage(longText, "text.cursor");
        QVERIFY(longMessage.sizeHint().width() > 800);
        QCOMPARE(longMessage.sizeHint().height(), shortMessage.sizeHint().height());
        QFont font;
        font.setPixelSize(12);
        font.setWeight(QFont::Medium);
        QVERIFY(longMessage.sizeHint().width() >
                QFontMetrics(font).horizontalAdvance(longText) + 2 * 14 + 2 * margin);
    }

    // Text that looks like markup is shown as it stands.
    void messageShowsItsTextVerbatim()
    {
        WidgetMessage message("<b>5 < 6</b>", "text.cursor");
        QStringList texts;
        for (QLabel *label : message.findChildren<QLabel *>())
            texts.append(label->text());
        QVERIFY(texts.contains("<b>5 < 6</b>"));
    }

    // The conversion flow names its symbols as the program does; themes know
    // them by their freedesktop names.
    void symbolsAnswerToBothNames()
    {
        const auto image = [](const QString &name) { return symbolImage(name, 14, Qt::black, 1).toImage(); };
        QCOMPARE(image("lock.fill"), image("system-lock-screen"));
        QCOMPARE(image("text.cursor"), image("insert-text"));
        QVERIFY(image("lock.fill") != image("text.cursor"));
        QVERIFY(image("lock.fill") != image("no-such-symbol"));
        QVERIFY(image("no-such-symbol").pixelColor(7, 8).alpha() > 0);
    }

    void hoverReportsTheButtonEnteredAndNothingOnLeaving()
    {
        QList<CaseConversion> hovered;
        ConversionWidget picker(
            CaseConversion::upper, [&](CaseConversion mode) { hovered.append(mode); }, [](CaseConversion) {});
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QList<ModeButton *> buttons = modeButtons(picker);

        QTest::mouseMove(&picker, QPoint(2, 2));
        QTest::mouseMove(buttons[1], buttons[1]->rect().center());
        QTest::mouseMove(buttons[2], buttons[2]->rect().center());
        QTest::mouseMove(&picker, QPoint(2, 2));
        QCOMPARE(hovered, (QList<CaseConversion>{CaseConversion::lower, CaseConversion::invert}));
    }

    // The capsule's corner, outside the drawn text, is part of the button.
    void clickOnTheEdgeOfAButtonPicksItsMode()
    {
        QList<CaseConversion> picked;
        ConversionWidget picker(
            CaseConversion::upper, [](CaseConversion) {}, [&](CaseConversion mode) { picked.append(mode); });
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        ModeButton *title = modeButtons(picker).last();

        QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(3, title->height() / 2));
        QCOMPARE(picked, QList<CaseConversion>{CaseConversion::title});
    }

    void rendersInTheAppearance_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QColor>("desktop");
        QTest::newRow("light") << QApplication::style()->standardPalette() << QColor(0xd8, 0xdc, 0xe0);
        QTest::newRow("dark") << darkPalette() << QColor(0x18, 0x1a, 0x1e);
    }

    // Rendered images are kept in renders/ for people to look at; the checks
    // here catch a lost shadow, margin, background or highlight.
    void rendersInTheAppearance()
    {
        QFETCH(QPalette, palette);
        QFETCH(QColor, desktop);
        QApplication::setPalette(palette);
        const QString appearance = QTest::currentDataTag();

        ConversionWidget picker(CaseConversion::sentence, [](CaseConversion) {}, [](CaseConversion) {});
        saveForViewing(picker, desktop, "picker-" + appearance);
        WidgetMessage message("Password fields can't be changed", "lock.fill");
        saveForViewing(message, desktop, "message-" + appearance);
        WidgetMessage other("Select some text first", "text.cursor");
        saveForViewing(other, desktop, "message-text-" + appearance);

        const QImage image = render(picker);
        const QRect capsule = image.rect().adjusted(margin, margin, -margin, -margin);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QVERIFY(image.pixelColor(capsule.center().x(), capsule.bottom() + 3).alpha() >
                image.pixelColor(capsule.center().x(), capsule.top() - 3).alpha());
        QVERIFY(image.pixelColor(capsule.center().x(), capsule.top() - 3).alpha() > 0);

        const ModeButton *sentence = modeButtons(picker)[3];
        const QPoint accentPoint = sentence->geometry().topLeft() + QPoint(6, sentence->height() / 2);
        QVERIFY(isNear(image.pixelColor(accentPoint), palette.color(QPalette::Highlight)));
        const ModeButton *upper = modeButtons(picker)[0];
        const QPoint backgroundPoint = upper->geometry().topLeft() + QPoint(6, upper->height() / 2);
        QVERIFY(isNear(image.pixelColor(backgroundPoint), palette.color(QPalette::Window)));

        const QImage messageImage = render(message);
        const QColor messageBackground = messageImage.pixelColor(margin + 6, messageImage.height() / 2);
        QVERIFY(isNear(messageBackground, palette.color(QPalette::Window)));
    }
};

QTEST_MAIN(WidgetViewsTest)
#include "WidgetViewsTest.moc"
