#pragma once

class OnlineServices;
class Prompts;

// "?" → "Updates": asks the maker's server for a newer version and offers to download it.
class UpdateCommand {
public:
    UpdateCommand(OnlineServices& online, Prompts& prompts);

    // An available update is offered with its text; "Nein" declines, any other answer opens the
    // download page in the browser. Without an update, or without an answer, the user is told
    // that the program is up to date.
    void run();

private:
    OnlineServices& online_;
    Prompts& prompts_;
};
