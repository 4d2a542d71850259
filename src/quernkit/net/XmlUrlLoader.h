#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quernkit/net/Request.h"

namespace gorvane {

/// One channel's queue. Requests leave in order, a few at a time, and each ends in exactly one of its two callbacks.
class XmlUrlLoader : public Lifetime {
public:
    static constexpr int MAX_REQ = 5;

    /// The base address. The one in force when a request leaves is used.
    std::string url;

    virtual ~XmlUrlLoader();

    std::shared_ptr<Request> request(std::shared_ptr<Request> req);

protected:
    virtual void onIoError(Request& req, const std::string& description);
    virtual void onComplete(Request& req, const HttpResult& result);

    /// Sees every answer before its handler does, and may hold it back.
    virtual bool preCheck(const Xml&) { return true; }
    virtual void eventCheck(const Xml&) {}

private:
    void sendWaiting();

    std::vector<std::shared_ptr<Request>> reqq_;
};

}  // namespace gorvane
