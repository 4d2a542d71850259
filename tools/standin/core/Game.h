#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "standin/Server.h"
#include "standin/core/Site.h"
#include "standin/core/State.h"

namespace standin {

/// An answer with what its HTTP headers need.
struct Response {
    std::string body;
    std::string type = "text/xml; charset=utf-8";
    int status = 200;
    std::string cookie = {};
};

/// Runs requests against the saved state, one at a time and each all or nothing.
class Game {
public:
    explicit Game(Options options);

    Response serve(const Received& request, const std::string& host, const std::string& cookies);
    static Response refusal(const std::string& code);

    void patchState(std::string_view json_merge_patch);
    std::string state(std::string_view json_pointer) const;
    const Site& site() const { return site_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    Response servePage(const Site::Page& page, Context& ctx, const std::string& cookies);
    Response serveDocument(Context& ctx);
    Response fail(int status, const std::string& error);
    double now() const;
    bool load();
    void keep(State state);

    Options options_;
    Site site_;
    State state_;
    std::string written_;
    std::mt19937 random_;
    std::string cookie_;
    std::vector<std::string> errors_;
};

}  // namespace standin
