// A client view with no windows: every console line goes to a counter and
// the account is one fixed row. What the parser's benchmark and fuzzer
// drive the client with.
#pragma once

#include "remote/serverclient.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace remote {

class quietclientui : public clientui {
 public:
  explicit quietclientui(std::string login) : login_(std::move(login)) {}
  bool chooseaccount(bool, serveraccount& account) override {
    account.row = 0;
    account.address[0] = "127.0.0.1";
    account.port[0] = 6969;
    account.login[0] = login_;
    account.password[0] = "pw";
    return true;
  }
  bool makeconsoles() override { return true; }
  void prepareconsoles() override {}
  bool consoleexists() const override { return true; }
  void showconsole() override {}
  void consoleprint(consolekind, std::string_view text) override { printed += text.size(); }
  void destroyconsoles() override {}
  void message(const std::string&) override { ++messages; }

  std::size_t printed = 0;
  int messages = 0;

 private:
  std::string login_;
};

}  // namespace remote
