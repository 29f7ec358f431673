#pragma once
// A Facebook friend as a friend list names one. The host offers no friend list yet
// (FBUtils::getFriendList does nothing), so nothing makes one so far.
#include <string>

struct Friends {
    Friends(std::string id, std::string name);

    std::string id;
    std::string name;
};
