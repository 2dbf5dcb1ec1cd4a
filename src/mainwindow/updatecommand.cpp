/*
 * Asks the update service through OnlineServices, then either tells the user there is nothing new
 * or offers the download page in the browser.
 */
#include "updatecommand.h"

#include "busycursor.h"
#include "onlineservices.h"
#include "prompts.h"
#include "updatecheck.h"
#include "urlopener.h"

#include <QUrl>

UpdateCommand::UpdateCommand(OnlineServices& online, Prompts& prompts)
    : online_(online), prompts_(prompts) {}

void UpdateCommand::run() {
    // The lambda runs at once, so the busy cursor ends before any message box appears.
    const UpdateAnswer update = [this] {
        // The server may take seconds to answer.
        const BusyCursor busy;
        return check_updates(online_.client(), online_.addresses());
    }();
    if (!update.available) {
        prompts_.message(MessageKind::Information,
                         QStringLiteral("Sie arbeiten mit der aktuellsten Version. Es wurden keine "
                                        "neuen Updates gefunden."),
                         Buttons::Ok);
        return;
    }
    const Answer download =
        prompts_.message(MessageKind::Information,
                         update.text + QStringLiteral(" Jetzt herunterladen ?"), Buttons::YesNo);
    // Any answer but No opens the page, built on the maker address the services report.
    if (download != Answer::No) {
        online_.browser().openUrl(
            QUrl(online_.addresses().maker + QStringLiteral("/cgi-bin/download.pl?id=29377")));
    }
}
