/*
 * Stores and looks up secrets through libsecret, base64-encoded as text. Each Get or Set makes a
 * KeyringVisit of its own, which connects, checks that a keyring is already on the bus and opens a
 * session. A watchdog thread shares the visit's cancellable with the blocking calls, so one time
 * limit covers the whole exchange. The visit must outlive every call that uses its fields.
 */
#include "device/internal/keyring.h"

#include <chrono>
#include <filesystem>
#include <future>

#include <libsecret/secret.h>

namespace VostDigital {
namespace {

// Without an address GLib would launch a bus of its own.
bool HasSessionBus() {
  std::error_code ignored;
  return g_getenv("DBUS_SESSION_BUS_ADDRESS") ||
         std::filesystem::is_socket(std::string(g_get_user_runtime_dir()) + "/bus", ignored);
}

// One exchange with the keyring about one secret, cancelled when it takes too long.
class KeyringVisit {
 public:
  KeyringVisit(const std::string& dataFolder, const std::string& name) {
    // The table owns these copies and frees them with g_free. Folder and name together identify a
    // secret, so two data folders can use the same name without meeting.
    g_hash_table_insert(attributes, g_strdup("tavio-player-folder"), g_strdup(dataFolder.c_str()));
    g_hash_table_insert(attributes, g_strdup("name"), g_strdup(name.c_str()));
    if (!HasSessionBus()) return;

    // Sleeps until the destructor fulfils the promise. If two seconds pass first, it cancels, and
    // whichever blocking call is under way fails, as do later ones given the same cancellable.
    watchdog_ = std::async(std::launch::async, [this, over = over_.get_future()] {
      if (over.wait_for(kPatience) == std::future_status::timeout) g_cancellable_cancel(cancel);
    });
    isRunning = IsKeyringOnBus();
    if (!isRunning) return;
    service = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION,
                                       cancel, nullptr);
  }

  ~KeyringVisit() {
    // The watchdog is woken and waited for before anything is released, since its thread may still
    // touch `cancel`. It does not exist when there was no bus.
    over_.set_value();
    if (watchdog_.valid()) watchdog_.wait();
    if (service) g_object_unref(service);
    if (bus_) g_object_unref(bus_);
    g_object_unref(cancel);
    g_hash_table_unref(attributes);
  }

  GHashTable* attributes = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
  GCancellable* cancel = g_cancellable_new();
  bool isRunning = false;
  // Null also when it is running but did not answer.
  SecretService* service = nullptr;

 private:
  static constexpr std::chrono::seconds kPatience{2};

  bool IsKeyringOnBus() {
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, cancel, nullptr);
    if (!bus_) return false;
    // GLib ends the process by default when a connection from g_bus_get_sync is closed by the bus.
    g_dbus_connection_set_exit_on_close(bus_, false);
    // Asks the bus itself who owns the name. A call to the keyring's own name could start it; this
    // question cannot, and it fails when there is no owner.
    g_autoptr(GVariant) owner = g_dbus_connection_call_sync(
        bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "GetNameOwner", g_variant_new("(s)", "org.freedesktop.secrets"), nullptr,
        G_DBUS_CALL_FLAGS_NONE, -1, cancel, nullptr);
    return owner != nullptr;
  }

  GDBusConnection* bus_ = nullptr;
  std::promise<void> over_;
  std::future<void> watchdog_;
};

}  // namespace

Result<std::optional<std::string>> Keyring::Get(const std::string& name) {
  const std::optional<std::string> none;
  const KeyringVisit visit(dataFolder_, name);
  // No keyring means no secret, but a keyring that is there and silent may hold one, so that case
  // has to be a failure.
  if (!visit.isRunning) return none;
  if (!visit.service) return Status{"The keyring does not answer."};

  g_autoptr(GError) error = nullptr;
  // No flag asks for unlocking, so a locked item can be found without its secret; the check for a
  // null value below tells that apart from no item at all.
  g_autolist(SecretItem) items = secret_service_search_sync(
      visit.service, nullptr, visit.attributes, SECRET_SEARCH_LOAD_SECRETS, visit.cancel, &error);
  if (error) return Status{std::string("The keyring failed: ") + error->message};
  if (!items) return none;

  g_autoptr(SecretValue) value = secret_item_get_secret(static_cast<SecretItem*>(items->data));
  if (!value) return Status{"The keyring is locked."};
  const gchar* text = secret_value_get_text(value);
  gsize length = 0;
  g_autofree guchar* bytes = g_base64_decode(text ? text : "", &length);
  // Built from a range and not from a C string, so zero bytes inside the secret survive.
  return std::optional<std::string>(std::in_place, bytes, bytes + length);
}

Status Keyring::Set(const std::string& name, const std::string& secret) {
  const KeyringVisit visit(dataFolder_, name);
  if (!visit.service) return {"No keyring is running."};

  g_autoptr(SecretCollection) collection = secret_collection_for_alias_sync(
      visit.service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, visit.cancel, nullptr);
  if (!collection || secret_collection_get_locked(collection)) return {"No keyring is unlocked."};

  // Not every keyring keeps bytes that are not text.
  g_autofree gchar* text =
      g_base64_encode(reinterpret_cast<const guchar*>(secret.data()), secret.size());
  // -1 has the length taken from the terminating zero, which base64 text cannot contain earlier.
  g_autoptr(SecretValue) value = secret_value_new(text, -1, "text/plain");
  // REPLACE overwrites an item with the same attributes, so setting a name twice leaves one
  // secret.
  g_autoptr(SecretItem) item =
      secret_item_create_sync(collection, nullptr, visit.attributes, "Tavio Player", value,
                              SECRET_ITEM_CREATE_REPLACE, visit.cancel, nullptr);
  return item ? Status() : Status{"The keyring refused the secret."};
}

}  // namespace VostDigital
