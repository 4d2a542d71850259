#pragma once

#include <string>

#include "platform/data/Xml.h"

namespace gorvane {

/// One line of a chat channel.
class ChatLog {
public:
    void setData(const Xml& element);
    void setDataNoXml(int line_id, const std::string& channel, const std::string& sender, const std::string& message,
                      double sent_at, const std::string& kind);

    /// 0 for a line that the client wrote itself.
    int id = 0;
    std::string type;
    std::string name;
    std::string msg;
    std::string msg_type;
    /// Epoch milliseconds.
    double chat_at = 0;
    /// The line as HTML, with name and message escaped.
    std::string text;

private:
    void setText();
};

}  // namespace gorvane
