#pragma once
// The title of a song page link, asked for by the link command and the profile editor alike.
#include <string>

namespace zv {

extern const char kLinkTitlePrompt[];  // "... (e.g. ...)": the second chance, and the profile editor's

struct LinkTitle {
    std::string text;
    bool firstAnswer = true;  // false when the first answer was empty and the second box asked again
};

// The input box "Inject Zorvane Link" pre-filled with "What Am I Listening To?". An empty
// answer gets the message "Please enter a title for your link!" and a second box with
// secondPrompt, whose answer stands, empty or not. Cancel gives the pre-filled title.
LinkTitle AskLinkTitle(const std::string& firstPrompt, const std::string& secondPrompt);

}  // namespace zv
