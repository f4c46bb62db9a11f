// Progress, profiles, settings and the outside services behind the `host` table: the save store, the
// name being typed, the translations, and what refresh_screen brings in line with them.
//
// The outside services (browser, more games, the platform's views, exiting) are stand-ins
// here: each call is written to the journal and the log and nothing outside the program is run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/store/store.h"
#include "host/store/translations.h"

namespace bowline::runtime {

class Host;
struct ScreenRequest;

class Services {
 public:
  // Opens the save store of the host's options ("" for the default file, which falls back to memory
  // with a log line; a named file that cannot be used throws its StoreError), reads the translations
  // under <root>/host/resources/lang and hooks itself to the host's refresh and screen changes.
  explicit Services(Host& host);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The level writes progress, records and achievements through the store.
  store::Store& store() { return *store_; }
  const store::Translations& translations() const { return translations_; }
  store::NameBuffer& name_buffer() { return name_buffer_; }
  // The text of `key` in the current language (English, then the key itself, where it has none).
  std::string text(std::string_view key) const;

  // Set by exit_game: the program ends once the call that asked for it returns.
  bool exit_requested() const { return exit_requested_; }
  void request_exit() { exit_requested_ = true; }

  // Brings the current screen in line with the store: the shown member of each on/off pair, the
  // chosen and the locked buttons, the texts the host writes and every text key's translation.
  void refresh();
  // Shows the name buffer in the name field (and, on the first-profile screen, the OK button).
  void show_name_buffer();

 private:
  void on_screen(const ScreenRequest& request);
  void translate_texts();
  void refresh_settings();
  void refresh_progress();
  void refresh_profiles();

  // The text of `key` in `language` (nullptr for none), as translations_ answers it: kept for the
  // language of the last call, since every screen shown translates each of its texts anew.
  const std::string* translated(const std::string& key, const std::string& language);

  Host& host_;
  std::unique_ptr<store::Store> store_;
  store::Translations translations_;
  std::string translated_language_;
  std::unordered_map<std::string, const std::string*> translated_;
  store::NameBuffer name_buffer_;
  bool exit_requested_ = false;
};

// Adds the service operations to the host's `host` table and answers the object that keeps their state.
std::unique_ptr<Services> make_services(Host& host);

}  // namespace bowline::runtime
