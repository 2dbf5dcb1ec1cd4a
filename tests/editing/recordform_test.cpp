/*
 * Checks RecordForm as a live widget placed in an active window. Controls are looked up by object
 * name through child<T>, and ScriptedPrompts queues the Ok answers and records the messages the
 * form raises. The tests cover accessible names and roles, the Tab order on each page, the empty
 * record and its defaults, the round trip of setValues and values, pick-list contents and field
 * limits, key filters, the checks run when a field is left, the audio and subtitle track lists,
 * the page tabs, the edited signal, and what the Edit variant does differently from the Add one.
 */
#include "recordform.h"
#include "filledrecord.h"

#include "coverfield.h"
#include "fielddomains.h"
#include "namedchild.h"
#include "pagetab.h"
#include "scriptedprompts.h"
#include "testprinting.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both messages are compared character for character against what the form shows.
const QString kEanMessage =
    u"Der eingegebene EAN-Code ist ungültig. Bitte geben Sie einen gültigen 13-stelligen Code "
    u"ein."_s;
const QString kPriceMessage =
    u"Ein ungültiges Währungsformat wurde angegeben. Das korrekte Format ist \"1000,00\" oder "
    u"\"1000.00\""_s;

class RecordFormTest : public ::testing::Test {
protected:
    // The form is created as a child of window, so the window deletes it. window is declared
    // before form, so it already exists when the form is built.
    explicit RecordFormTest(RecordDialog dialog = RecordDialog::Add)
        : form(new RecordForm(prompts, dialog, &window)) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(form);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QLineEdit& edit(const QString& objectName) { return child<QLineEdit>(*form, objectName); }
    QComboBox& pickList(const QString& objectName) { return child<QComboBox>(*form, objectName); }
    void click(const QString& objectName) {
        QTest::mouseClick(&child<QWidget>(*form, objectName), Qt::LeftButton);
    }

    // Focuses the field, replaces its text by typing, and leaves it for "Filmtitel:".
    void typeAndLeave(const QString& objectName, const QString& text) {
        QWidget& field = child<QWidget>(*form, objectName);
        field.setFocus();
        // A pick list is emptied through its edit text and any other field is treated as a line
        // edit, so the typed text replaces the old value.
        if (auto* box = qobject_cast<QComboBox*>(&field)) {
            box->clearEditText();
        } else {
            qobject_cast<QLineEdit*>(&field)->clear();
        }
        QTest::keyClicks(&field, text);
        // The field is left for regie when it is titel itself, because focusing the field that
        // already has the focus would not leave it.
        leaveFor(objectName == u"titel" ? u"regie"_s : u"titel"_s);
    }
    void leaveFor(const QString& objectName) { child<QWidget>(*form, objectName).setFocus(); }

    // Declared before window, so the prompts outlive the form that reports through them.
    ScriptedPrompts prompts;
    QWidget window;
    RecordForm* form;
};

class EditRecordFormTest : public RecordFormTest {
protected:
    EditRecordFormTest() : RecordFormTest(RecordDialog::Edit) {}
};

// The form shows prices with "." and keeps a chosen cover.
RecordValues filledFormRecord() {
    // Comparisons go against the whole record, so every value set here must come back unchanged
    // from values().
    RecordValues values = filledRecord();
    values.genre = u"Gangsterfilm"_s;
    values.fsk = u"JK/SPIO"_s;
    values.preis = u"12.50"_s;
    values.wertung = 9;
    values.coverPath = u"/bilder/pate.jpg"_s;
    values.audioTracks = {{u"Deutsch"_s, u"Dolby AC-3"_s}, {u"Englisch"_s, u"unused"_s}};
    values.subtitles = {{u"Deutsch"_s, u"forced caption"_s}};
    return values;
}

TEST_F(RecordFormTest, NamesEveryControlAfterItsLabel) {
    const struct {
        const char* objectName;
        const char* accessibleName;
    } cases[] = {
        {"numberEdit", "Nummer"},
        {"titel", "Filmtitel"},
        {"genre", "Genre"},
        {"darsteller", "Darsteller"},
        {"regie", "Regie"},
        {"laufzeit", "Laufzeit"},
        {"originaltitel", "Originaltitel"},
        {"ean", "EAN"},
        {"datum", "Datum"},
        {"beschreibung", "Beschreibung"},
        {"dvdtyp", "Typ"},
        {"mastering", "Mastering"},
        {"region", "Region"},
        {"bildtyp", "Bild"},
        {"bildformat", "Format"},
        {"dvdextras", "DVD Extras"},
        {"medienanzahl", "Medien"},
        {"produzent", "Produzent"},
        {"drehbuch", "Drehbuch"},
        {"musik", "Musik"},
        {"effekte", "Effekte"},
        {"kostueme", "Kostüme"},
        {"fsk", "FSK"},
        {"preis", "Preis"},
        {"kommentar", "Kommentar"},
        {"wertung", "Wertung"},
        {"audioLanguagePicker", "Sprache"},
        {"audioFormatPicker", "Format"},
        {"subtitleLanguagePicker", "Sprache"},
        {"subtitleAttributePicker", "Attribute"},
        {"sprachen", "Vorhandene Tonspuren"},
        {"untertitel", "Vorhandene Untertitel"},
        {"addAudioLink", "Sprache hinzufügen"},
        {"removeAudioLink", "Sprache entfernen"},
        {"addSubtitleLink", "Untertitel hinzufügen"},
        {"removeSubtitleLink", "Untertitel entfernen"},
        {"removeAudioRepeatsButton", "Mehrfacheinträge entfernen"},
        {"removeSubtitleRepeatsButton", "Mehrfacheinträge entfernen"},
        {"dvdTab", "DVD"},
        {"secondPageTab", "Movie"},
        {"cover", "Cover durch Klicken hinzufügen"},
        {"coverentfernen", "Cover entfernen"},
    };
    // Each case is looked up by object name. A missing object makes child fail for that name.
    for (const auto& c : cases) {
        QWidget& widget = child<QWidget>(*form, QString::fromLatin1(c.objectName));
        const QString name = QString::fromUtf8(c.accessibleName);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        ASSERT_NE(accessible, nullptr) << c.objectName;
        // A pick list too is named by its label, never by the item it shows.
        EXPECT_EQ(accessible->text(QAccessible::Name), name) << c.objectName;
    }
}

TEST_F(RecordFormTest, LinksAndTabLabelsAreButtonsForAccessibility) {
    for (const char* name : {"dvdTab", "secondPageTab", "cover", "coverentfernen", "addAudioLink",
                             "removeAudioRepeatsButton"}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(
            &child<QWidget>(*form, QString::fromLatin1(name)));
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->role(), QAccessible::Button) << name;
    }
}

TEST_F(RecordFormTest, PickListsTellTheirItemAsValue) {
    form->setValues(filledFormRecord());
    QAccessibleInterface* fsk = QAccessible::queryAccessibleInterface(&pickList(u"fsk"_s));
    ASSERT_NE(fsk, nullptr);
    EXPECT_EQ(fsk->role(), QAccessible::ComboBox);
    EXPECT_EQ(fsk->text(QAccessible::Name), u"FSK"_s);
    EXPECT_EQ(fsk->text(QAccessible::Value), u"JK/SPIO"_s);
}

struct TabOrderCase {
    const char* name;
    RecordForm::Page page;
    QStringList order;
};

// Lets gtest print a case by its name in failure output.
void PrintTo(const TabOrderCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordFormTabOrderTest : public RecordFormTest,
                               public ::testing::WithParamInterface<TabOrderCase> {};

// Walks the form with Tab from "Nummer:" and notes each control of `order` as it is reached; the
// radio buttons of a choice count as their group.
TEST_P(RecordFormTabOrderTest, TabFollowsTheLayoutRowByRow) {
    // The list of expected object names, in order.
    const QStringList& expected = GetParam().order;
    form->setValues(filledFormRecord());
    form->showPage(GetParam().page);
    // TabFocusReason makes the start behave as if the field had been reached by Tab.
    edit(u"numberEdit"_s).setFocus(Qt::TabFocusReason);
    QStringList reached;
    // At most 80 Tab presses. The walk stops early once every expected name has been reached.
    for (int step = 0; step < 80 && reached.size() < expected.size(); ++step) {
        // Climbs from the focused widget up to the form, so an inner widget counts under the first
        // named ancestor found in the list.
        for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != form;
             w = w->parentWidget()) {
            if (expected.contains(w->objectName())) {
                // Consecutive hits on the same name are noted once: two radio buttons of the
                // bildtyp group in a row give one "bildtyp".
                if (reached.isEmpty() || reached.last() != w->objectName()) {
                    reached << w->objectName();
                }
                break;
            }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Every value in the filled record passes its check, so leaving fields while tabbing raises no
    // message.
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(reached, expected);
}

// The rows shared by both pages, in Tab order.
const QStringList kGeneralRows = {u"numberEdit"_s,    u"titel"_s,      u"genre"_s,
                                  u"laufzeit"_s,      u"darsteller"_s, u"regie"_s,
                                  u"originaltitel"_s, u"ean"_s,        u"datum"_s,
                                  u"beschreibung"_s,  u"dvdTab"_s,     u"secondPageTab"_s};
const QStringList kTrackAndCoverRows = {u"audioLanguagePicker"_s,
                                        u"audioFormatPicker"_s,
                                        u"addAudioLink"_s,
                                        u"removeAudioLink"_s,
                                        u"removeAudioRepeatsButton"_s,
                                        u"sprachen"_s,
                                        u"subtitleLanguagePicker"_s,
                                        u"subtitleAttributePicker"_s,
                                        u"addSubtitleLink"_s,
                                        u"removeSubtitleLink"_s,
                                        u"removeSubtitleRepeatsButton"_s,
                                        u"untertitel"_s,
                                        u"cover"_s,
                                        u"coverentfernen"_s};

INSTANTIATE_TEST_SUITE_P(
    Pages, RecordFormTabOrderTest,
    ::testing::Values(TabOrderCase{"DvdPage", RecordForm::Page::Dvd,
                                   kGeneralRows +
                                       QStringList{u"dvdtyp"_s, u"region"_s, u"mastering"_s,
                                                   u"medienanzahl"_s, u"bildtyp"_s, u"bildformat"_s,
                                                   u"dvdextras"_s} +
                                       kTrackAndCoverRows},
                      TabOrderCase{"SecondPage", RecordForm::Page::Second,
                                   kGeneralRows +
                                       QStringList{u"produzent"_s, u"drehbuch"_s, u"musik"_s,
                                                   u"effekte"_s, u"kostueme"_s, u"fsk"_s,
                                                   u"preis"_s, u"kommentar"_s, u"wertung"_s} +
                                       kTrackAndCoverRows}),
    [](const ::testing::TestParamInfo<TabOrderCase>& tested) {
        // The case name becomes the test name suffix, "DvdPage" or "SecondPage".
        return std::string(tested.param.name);
    });

TEST_F(RecordFormTest, TabReachesEveryControl) {
    form->setValues(filledFormRecord());
    const QStringList controls =
        QStringList{u"numberEdit"_s, u"titel"_s,        u"genre"_s,         u"darsteller"_s,
                    u"regie"_s,      u"laufzeit"_s,     u"originaltitel"_s, u"ean"_s,
                    u"datum"_s,      u"beschreibung"_s, u"dvdTab"_s,        u"secondPageTab"_s,
                    u"dvdtyp"_s,     u"mastering"_s,    u"region"_s,        u"medienanzahl"_s,
                    u"bildtyp"_s,    u"bildformat"_s,   u"dvdextras"_s,     u"produzent"_s,
                    u"drehbuch"_s,   u"musik"_s,        u"effekte"_s,       u"kostueme"_s,
                    u"fsk"_s,        u"preis"_s,        u"kommentar"_s,     u"wertung"_s} +
        kTrackAndCoverRows;
    // A set, because it only checks that each control is reached at least once across both passes,
    // not the order.
    QSet<QString> reached;
    const auto tabThrough = [&] {
        edit(u"titel"_s).setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 80; ++i) {
            for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != form;
                 w = w->parentWidget()) {
                if (controls.contains(w->objectName())) {
                    reached.insert(w->objectName());
                    break;
                }
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    };
    tabThrough();
    // The second page's controls are reached once its tab label has shown it.
    child<QAbstractButton>(*form, u"secondPageTab"_s).setFocus(Qt::TabFocusReason);
    QTest::keyClick(&child<QWidget>(*form, u"secondPageTab"_s), Qt::Key_Space);
    // The second pass starts again from titel, now with the second page showing.
    tabThrough();

    for (const QString& name : controls) {
        EXPECT_TRUE(reached.contains(name)) << name.toStdString();
    }
}

TEST_F(RecordFormTest, StartsWithTheEmptyRecord) {
    EXPECT_EQ(form->values(), emptyRecord());
    EXPECT_EQ(pickList(u"dvdtyp"_s).currentText(), u"DVD-9"_s);
    EXPECT_EQ(pickList(u"mastering"_s).currentText(), u"Original-DVD"_s);
    EXPECT_EQ(pickList(u"region"_s).currentText(), u"2"_s);
    EXPECT_EQ(pickList(u"wertung"_s).currentText(), u"keine Wertung"_s);
    EXPECT_EQ(child<QSpinBox>(*form, u"medienanzahl"_s).text(), u"01"_s);
    // Returns the text of the first checked radio button in the group, or an empty string if none
    // is checked.
    const auto checkedChoice = [this](const QString& group) {
        for (auto* radio : child<QGroupBox>(*form, group).findChildren<QAbstractButton*>()) {
            if (radio->isChecked()) {
                return radio->text();
            }
        }
        return QString();
    };
    EXPECT_EQ(checkedChoice(u"bildtyp"_s), u"PAL"_s);
    EXPECT_EQ(checkedChoice(u"bildformat"_s), u"16:9 Wide"_s);
    for (const char* picker : {"audioLanguagePicker", "audioFormatPicker", "subtitleLanguagePicker",
                               "subtitleAttributePicker"}) {
        EXPECT_TRUE(pickList(QString::fromLatin1(picker)).currentText().isEmpty()) << picker;
    }
    EXPECT_EQ(child<QLabel>(*form, u"cover"_s).text(), u"Cover durch Klicken hinzufügen"_s);
    EXPECT_FALSE(child<QWidget>(*form, u"coverentfernen"_s).isVisible());
    EXPECT_EQ(form->currentPage(), RecordForm::Page::Dvd);
}

TEST_F(RecordFormTest, ShowsValuesAndGivesThemBackUnchanged) {
    form->setValues(filledFormRecord());

    EXPECT_EQ(form->values(), filledFormRecord());
    EXPECT_EQ(child<QSpinBox>(*form, u"medienanzahl"_s).text(), u"03"_s);
    // The tooltip joins language and format as "Englisch(unused)".
    EXPECT_EQ(child<QTreeWidget>(*form, u"sprachen"_s).topLevelItem(1)->toolTip(0),
              u"Englisch(unused)"_s);
    EXPECT_TRUE(child<QWidget>(*form, u"coverentfernen"_s).isVisible());

    // Text typed into a picker is not part of the record, but clear() empties it as well.
    pickList(u"audioLanguagePicker"_s).setEditText(u"Deutsch"_s);
    form->clear();

    EXPECT_EQ(form->values(), emptyRecord());
    EXPECT_TRUE(pickList(u"audioLanguagePicker"_s).currentText().isEmpty());
}

TEST_F(RecordFormTest, EmptyingReplacesWhatWasTypedIntoPickLists) {
    // "xyz" is typed over the current text of each editable pick list.
    for (const char* name : {"region", "wertung", "dvdtyp", "genre"}) {
        QComboBox& box = pickList(QString::fromLatin1(name));
        box.setFocus();
        box.clearEditText();
        QTest::keyClicks(&box, u"xyz"_s);
    }

    form->clear();

    // clear() restores each default, region 2, keine Wertung and DVD-9, and leaves genre empty.
    EXPECT_EQ(pickList(u"region"_s).currentText(), u"2"_s);
    EXPECT_EQ(pickList(u"wertung"_s).currentText(), u"keine Wertung"_s);
    EXPECT_EQ(pickList(u"dvdtyp"_s).currentText(), u"DVD-9"_s);
    EXPECT_TRUE(pickList(u"genre"_s).currentText().isEmpty());
}

TEST_F(RecordFormTest, PickListsOfferTheirDomains) {
    const struct {
        const char* objectName;
        // Held by reference to the domain lists the form is expected to use, item for item.
        const QStringList& items;
        int lines;
    } cases[] = {
        {"dvdtyp", dvdTypes(), 12},
        {"mastering", masteringKinds(), 10},
        {"region", regions(), 10},
        {"fsk", ageRatings(), 10},
        {"wertung", ratingLabels(), 11},
        {"audioLanguagePicker", trackLanguages(), 10},
        {"audioFormatPicker", audioFormats(), 10},
        {"subtitleLanguagePicker", trackLanguages(), 10},
        {"subtitleAttributePicker", subtitleAttributes(), 16},
    };
    for (const auto& c : cases) {
        QComboBox& box = pickList(QString::fromLatin1(c.objectName));
        QStringList items;
        for (int i = 0; i < box.count(); ++i) {
            items << box.itemText(i);
        }
        EXPECT_EQ(items, c.items) << c.objectName;
        EXPECT_EQ(box.maxVisibleItems(), c.lines) << c.objectName;
        EXPECT_TRUE(box.isEditable()) << c.objectName;
    }
    EXPECT_GE(pickList(u"subtitleAttributePicker"_s).view()->minimumWidth(), 180);
}

TEST_F(RecordFormTest, FieldsTakeNoMoreThanTheirLimit) {
    const struct {
        const char* objectName;
        int limit;
    } cases[] = {
        {"titel", 80},      {"regie", 80},     {"laufzeit", 4}, {"datum", 12},
        {"produzent", 100}, {"drehbuch", 100}, {"musik", 80},   {"effekte", 100},
        {"kostueme", 100},  {"genre", 40},     {"dvdtyp", 25},  {"mastering", 25},
    };
    // 120 characters, more than any limit in the table.
    const QString digits = QString(120, u'1');
    for (const auto& c : cases) {
        QWidget& widget = child<QWidget>(*form, QString::fromLatin1(c.objectName));
        auto* box = qobject_cast<QComboBox*>(&widget);
        QLineEdit* field = box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(&widget);
        // Combo boxes are checked through their line edit. The text is expected to be cut to
        // exactly the limit.
        field->setText(digits);
        EXPECT_EQ(field->text().size(), c.limit) << c.objectName;
    }
}

TEST_F(RecordFormTest, KeyFiltersDropUnwantedCharacters) {
    const struct {
        const char* objectName;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"numberEdit", "1a2-3 ", "123"},
        {"datum", "14.03.1972", "14031972"},
        {"preis", "12,99 EURx.5", "12,99.5"},
    };
    // numberEdit keeps only digits, datum drops its dots, and preis keeps digits, commas and dots.
    for (const auto& c : cases) {
        QLineEdit& field = edit(QString::fromLatin1(c.objectName));
        field.clear();
        field.setFocus();
        QTest::keyClicks(&field, QString::fromUtf8(c.typed));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.kept)) << c.objectName;
    }
}

// Each case gives the text typed, the text left in the field after the focus moves, and the
// message expected, if any.
TEST_F(RecordFormTest, LeavingAFieldRunsItsCheck) {
    const struct {
        const char* objectName;
        const char* typed;
        const char* left;
        QString message;
    } cases[] = {
        {"ean", "4006381333931", "4006381333931", {}},
        {"ean", "4006381333932", "4006381333932", kEanMessage},
        {"ean", "400638133393", "400638133393", kEanMessage},
        {"preis", "12,99", "12.99", {}},
        {"preis", "1.000.00", "1.000.00", {}},
        {"preis", "1.000,00", "", kPriceMessage},
        {"preis", "1,000,00", "", kPriceMessage},
        {"laufzeit", "12a", "", {}},
        {"laufzeit", "95", "95", {}},
        {"region", "9", "0", {}},
        {"region", "4", "4", {}},
        {"wertung", "super", "keine Wertung", {}},
        {"wertung", "gut", "Gut", {}},
    };
    for (const auto& c : cases) {
        // A refused EAN keeps the focus; an empty form lets it go.
        form->clear();
        leaveFor(u"titel"_s);
        const QString name = QString::fromLatin1(c.objectName);
        // preis and wertung are on the second page, which must be showing before they can take the
        // focus.
        if (name == u"preis" || name == u"wertung") {
            form->showPage(RecordForm::Page::Second);
        }
        // Counted before each case, so only the messages this case raises are checked.
        const size_t shown = prompts.messages().size();
        if (!c.message.isEmpty()) {
            // An answer is queued only for cases that expect a message.
            prompts.answer(Answer::Ok);
        }

        typeAndLeave(name, QString::fromUtf8(c.typed));

        QWidget& field = child<QWidget>(*form, name);
        // Combo boxes are read by their current text and line edits by their text.
        const QString text = qobject_cast<QComboBox*>(&field)
                                 ? qobject_cast<QComboBox*>(&field)->currentText()
                                 : qobject_cast<QLineEdit*>(&field)->text();
        EXPECT_EQ(text, QString::fromUtf8(c.left)) << c.objectName << " " << c.typed;
        EXPECT_EQ(prompts.messages().size(), shown + (c.message.isEmpty() ? 0 : 1))
            << c.objectName << " " << c.typed;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(prompts.lastText(), c.message);
            EXPECT_EQ(prompts.messages().back().kind, MessageKind::Error);
        }
        // Only the EAN check takes the focus back.
        const bool focusBack = name == u"ean" && !c.message.isEmpty();
        EXPECT_EQ(QApplication::focusWidget() == &field, focusBack)
            << c.objectName << " " << c.typed;
        // Back to the DVD page, so the next case starts from the same page.
        form->showPage(RecordForm::Page::Dvd);
    }
}

TEST_F(RecordFormTest, LeavingAnEmptyEanOrPriceSaysNothing) {
    // An empty EAN and an empty price both pass without a message.
    typeAndLeave(u"ean"_s, QString());
    form->showPage(RecordForm::Page::Second);
    typeAndLeave(u"preis"_s, QString());

    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(RecordFormTest, LeavingTheFocusedFieldOnRequestRunsItsCheck) {
    // With nothing typed, leaving the focused field succeeds.
    EXPECT_TRUE(form->leaveFocusedField());

    form->showPage(RecordForm::Page::Second);
    QLineEdit& preis = edit(u"preis"_s);
    preis.setFocus();
    QTest::keyClicks(&preis, u"1,2,3"_s);
    prompts.answer(Answer::Ok);

    // "1,2,3" is refused: the call returns false, shows the price message and empties the field.
    EXPECT_FALSE(form->leaveFocusedField());
    EXPECT_EQ(prompts.lastText(), kPriceMessage);
    EXPECT_TRUE(preis.text().isEmpty());

    QTest::keyClicks(&preis, u"4,5"_s);
    // "4,5" is accepted and stored with a dot as "4.5".
    EXPECT_TRUE(form->leaveFocusedField());
    EXPECT_EQ(preis.text(), u"4.5"_s);
}

TEST_F(RecordFormTest, TracksNeedBothPickers) {
    // Two answers are queued for the two messages, one per refused add.
    prompts.answer(Answer::Ok);
    prompts.answer(Answer::Ok);
    pickList(u"audioLanguagePicker"_s).setEditText(u"Deutsch"_s);
    click(u"addAudioLink"_s);
    // A language without a format is refused for audio, and an attribute without a language is
    // refused for subtitles.
    EXPECT_EQ(prompts.lastText(),
              u"Bitte wählen Sie eine Sprache und das dazugehörende Tonformat."_s);
    pickList(u"subtitleAttributePicker"_s).setEditText(u"forced caption"_s);
    click(u"addSubtitleLink"_s);
    EXPECT_EQ(prompts.lastText(),
              u"Bitte wählen Sie eine Sprache und das dazugehörenden Attribut."_s);
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Information);
    EXPECT_TRUE(form->values().audioTracks.empty());
    EXPECT_TRUE(form->values().subtitles.empty());
}

// Adds through the pickers and the link, the way a user would.
TEST_F(RecordFormTest, TrackListsAddRemoveAndDropRepeats) {
    QSignalSpy edited(form, &RecordForm::edited);
    const auto add = [this](const QString& language, const QString& format) {
        pickList(u"audioLanguagePicker"_s).setEditText(language);
        pickList(u"audioFormatPicker"_s).setEditText(format);
        click(u"addAudioLink"_s);
    };
    add(u"Deutsch"_s, u"Dolby AC-3"_s);
    add(u"Englisch"_s, u"DTS"_s);
    add(u"Deutsch"_s, u"Dolby AC-3"_s);
    add(u"Deutsch"_s, u"DTS"_s);
    EXPECT_EQ(edited.size(), 4);

    // The repeated Deutsch/Dolby AC-3 is dropped. The first occurrence is kept and the order of
    // the rest is unchanged.
    click(u"removeAudioRepeatsButton"_s);

    const std::vector<TrackEntry> kept = {
        {u"Deutsch"_s, u"Dolby AC-3"_s}, {u"Englisch"_s, u"DTS"_s}, {u"Deutsch"_s, u"DTS"_s}};
    EXPECT_EQ(form->values().audioTracks, kept);
    // Four adds raised edited four times, and the repeat removal raised it once more.
    EXPECT_EQ(edited.size(), 5);

    // With no current item nothing is removed.
    click(u"removeAudioLink"_s);  // nothing selected
    EXPECT_EQ(form->values().audioTracks.size(), 3U);
    QTreeWidget& list = child<QTreeWidget>(*form, u"sprachen"_s);
    list.setCurrentItem(list.topLevelItem(1));
    click(u"removeAudioLink"_s);
    EXPECT_EQ(form->values().audioTracks, (std::vector<TrackEntry>{kept.at(0), kept.at(2)}));
    // After row 1 goes, the former third row moves up to index 1.
    EXPECT_EQ(list.topLevelItem(1)->toolTip(1), u"Deutsch(DTS)"_s);

    // The subtitle list has its own repeat button; an empty list is left alone.
    click(u"removeSubtitleRepeatsButton"_s);
    // From 5 the count reaches 6 across the two removal clicks and the subtitle repeat click, so
    // together they raise edited once.
    EXPECT_EQ(edited.size(), 6);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(RecordFormTest, TrackListsShowTheirColumns) {
    const struct {
        const char* objectName;
        QStringList headers;
        int languageWidth;
        int detailWidth;
    } cases[] = {
        {"sprachen", {u"Sprache"_s, u"Format"_s}, 130, 90},
        {"untertitel", {u"Sprache"_s, u"Attribute"_s}, 110, 120},
    };
    for (const auto& c : cases) {
        QTreeWidget& list = child<QTreeWidget>(*form, QString::fromLatin1(c.objectName));
        QTreeWidgetItem* header = list.headerItem();
        EXPECT_EQ((QStringList{header->text(0), header->text(1)}), c.headers);
        EXPECT_EQ(list.columnWidth(0), c.languageWidth);
        // Only a lower bound is checked for the second column's width.
        EXPECT_EQ(list.header()->sectionSize(1) >= c.detailWidth, true) << c.objectName;
    }
}

TEST_F(RecordFormTest, TabLabelsShowTheirPageInTheirColours) {
    auto& dvd = child<PageTab>(*form, u"dvdTab"_s);
    auto& movie = child<PageTab>(*form, u"secondPageTab"_s);
    // Light blue marks the tab of the page shown, and grey marks the other tab.
    const QColor lightBlue(0xcc, 0xe0, 0xf7);
    const QColor grey(0xdd, 0xdd, 0xdd);
    EXPECT_EQ(movie.text(), u"Movie"_s);
    EXPECT_EQ(dvd.colour(), lightBlue);
    EXPECT_EQ(movie.colour(), grey);

    // A mouse click on the tab label switches the page and swaps the two colours.
    QTest::mouseClick(&movie, Qt::LeftButton);

    EXPECT_EQ(form->currentPage(), RecordForm::Page::Second);
    EXPECT_TRUE(edit(u"produzent"_s).isVisible());
    EXPECT_EQ(dvd.colour(), grey);
    EXPECT_EQ(movie.colour(), lightBlue);

    // Return on a focused tab label switches pages as well.
    dvd.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&dvd, Qt::Key_Return);
    EXPECT_EQ(form->currentPage(), RecordForm::Page::Dvd);
    EXPECT_EQ(dvd.colour(), lightBlue);
}

TEST_F(RecordFormTest, TheMediaCountStepsWithinOneAndNinetyNine) {
    QSignalSpy edited(form, &RecordForm::edited);
    auto& count = child<QSpinBox>(*form, u"medienanzahl"_s);
    // The range is 1 to 99, shown with two digits, so stepping below 01 or above 99 stays put.
    count.stepDown();
    EXPECT_EQ(count.text(), u"01"_s);
    count.setValue(9);
    count.stepUp();
    EXPECT_EQ(count.text(), u"10"_s);
    count.setValue(99);
    count.stepUp();
    EXPECT_EQ(count.text(), u"99"_s);
    EXPECT_FALSE(edited.isEmpty());

    edited.clear();
    // setValues does not raise edited.
    form->setValues(filledFormRecord());
    EXPECT_TRUE(edited.isEmpty());
}

TEST_F(RecordFormTest, GenresChangeWithoutLosingTheTypedGenre) {
    pickList(u"genre"_s).setEditText(u"Film noir"_s);

    // setGenres replaces the items, 2 here, but keeps the text the user typed.
    form->setGenres({u"Action"_s, u"Drama"_s});

    EXPECT_EQ(pickList(u"genre"_s).count(), 2);
    EXPECT_EQ(pickList(u"genre"_s).currentText(), u"Film noir"_s);
}

TEST_F(RecordFormTest, ReportsFieldsLeftChanged) {
    QSignalSpy edited(form, &RecordForm::edited);
    edit(u"regie"_s).setFocus();
    // Focusing and leaving a field without a change raises nothing.
    leaveFor(u"titel"_s);
    EXPECT_TRUE(edited.isEmpty());

    typeAndLeave(u"regie"_s, u"Scott"_s);

    EXPECT_EQ(edited.size(), 1);
}

TEST_F(RecordFormTest, TheExtrasDoNotWrapInTheAddDialog) {
    // Only the Add form keeps the extras on unwrapped lines.
    EXPECT_EQ(child<QPlainTextEdit>(*form, u"dvdextras"_s).lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(EditRecordFormTest, HasItsOwnTabTextAndWrapsTheExtras) {
    EXPECT_EQ(child<PageTab>(*form, u"secondPageTab"_s).text(), u"Erweitert"_s);
    EXPECT_EQ(child<QPlainTextEdit>(*form, u"dvdextras"_s).lineWrapMode(),
              QPlainTextEdit::WidgetWidth);
    EXPECT_NE(form->findChild<QWidget*>(u"removeAudioRepeatsButton"_s), nullptr);
    EXPECT_NE(form->findChild<QWidget*>(u"removeSubtitleRepeatsButton"_s), nullptr);
}

TEST_F(EditRecordFormTest, ARefusedEanGetsItsLoadedCodeBackAndIsNoChange) {
    RecordValues loaded = filledFormRecord();
    loaded.ean = u"400638133393"_s;  // a stored code: twelve digits
    form->setValues(loaded);
    QSignalSpy edited(form, &RecordForm::edited);

    // A loaded code that is only passed through is not checked, so the twelve digits raise no
    // message.
    edit(u"ean"_s).setFocus();
    leaveFor(u"titel"_s);
    EXPECT_TRUE(prompts.messages().empty());

    prompts.answer(Answer::Ok);
    // "12345" is refused. The field gets the loaded code back, keeps the focus and does not raise
    // edited.
    typeAndLeave(u"ean"_s, u"12345"_s);

    EXPECT_EQ(prompts.lastText(), kEanMessage);
    EXPECT_EQ(edit(u"ean"_s).text(), u"400638133393"_s);
    EXPECT_EQ(QApplication::focusWidget(), &edit(u"ean"_s));
    EXPECT_TRUE(edited.isEmpty());

    typeAndLeave(u"titel"_s, u"Der Pate II"_s);
    EXPECT_EQ(edited.size(), 1);
    // Only the refused EAN raised a message, and the later title edit raises edited once.
    EXPECT_EQ(prompts.messages().size(), 1U);
}

TEST_F(EditRecordFormTest, UsesItsOwnTrackMessage) {
    prompts.answer(Answer::Ok);
    click(u"addAudioLink"_s);
    // The Edit form's wording, compared verbatim against the Add form's.
    EXPECT_EQ(prompts.lastText(),
              u"Bitte wählen Sie eine Sprache und das dazugehörige Tonformat."_s);
}

}  // namespace
