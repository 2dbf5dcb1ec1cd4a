/*
 * Checks that an exception thrown from an event handler reaches the application's error handler as
 * an error box and that event processing goes on, so the second failing event is reported as well.
 * The test needs the running QCoreApplication to be a GuardedApplication.
 */
#include "guardedapplication.h"
#include "errorhandler.h"
#include "scriptedprompts.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

namespace {

// Throws from its event handler, as a window command meeting an engine error does.
class FailingObject : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("no such table: haupt");
        }
        return QObject::event(event);
    }
};

}  // namespace

TEST(GuardedApplication, ShowsAnEscapedErrorAndGoesOn) {
    auto* application = dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok);
    // One answer for each of the two boxes expected.
    prompts.answer(Answer::Ok);
    ErrorHandler errors(prompts);
    // The handler is set only for this test and reset below, before errors goes out of scope.
    application->setErrorHandler(&errors);

    FailingObject failing;
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    // Delivers both posted events; each throws, and both must be reported.
    QCoreApplication::processEvents();
    application->setErrorHandler(nullptr);

    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.messages()[0].text, QStringLiteral("no such table: haupt"));
}
