#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct Mail {
    std::vector<std::string> to;
    std::string subject;
    std::string body;
    std::filesystem::path attachment;  // May be empty.
};

class Mailer {
public:
    virtual ~Mailer() = default;

    // Opens a draft in the user's mail program and tells whether it was handed over. Empty addresses are dropped; a
    // mail that is left without any still opens, for the user to address.
    bool Compose(Mail mail);

private:
    virtual bool Launch(const Mail& mail) = 0;
};

}  // namespace platform
