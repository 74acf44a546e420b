#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "devserver/internal/accounts.h"
#include "devserver/internal/routes.h"

namespace VostDigital::Dev {
namespace {

struct FileType {
  std::string_view extension, contentType;
};

constexpr std::string_view kFiles = "files/";
constexpr auto kFileTypes = std::to_array<FileType>({
    {".html", "text/html"},
    {".jpg", "image/jpeg"},
    {".mp3", "audio/mpeg"},
    {".mp4", "video/mp4"},
    {".ogg", "audio/ogg"},
    {".pdf", "application/pdf"},
    {".png", "image/png"},
    {".txt", "text/plain"},
    {".wav", "audio/wav"},
    {".webm", "video/webm"},
    {".zip", "application/zip"},
});

// The document's name is the hash, with or without an extension.
std::optional<std::string> FindFile(const Documents& documents, const std::string& hash) {
  std::string bare = std::string(kFiles) + hash;
  if (documents.Find(bare)) return bare;
  const auto names = documents.Names(bare + '.');
  if (hash.empty() || names.empty()) return std::nullopt;
  return names.front();
}

std::string ContentTypeOf(std::string_view name) {
  for (const FileType& type : kFileTypes) {
    if (name.ends_with(type.extension)) return std::string(type.contentType);
  }
  return "application/octet-stream";
}

// Gives the hash.
std::string StoreFile(Documents& documents, const FormPart& file) {
  std::string hash = fmt::format("{:016X}", std::hash<std::string>()(file.content));
  const auto* type = std::ranges::find(kFileTypes, file.contentType, &FileType::contentType);
  documents.Put(
      fmt::format("{}{}{}", kFiles, hash, type == kFileTypes.end() ? "" : type->extension),
      file.content);
  return hash;
}

Reply ServeFile(const Documents& documents, const std::string& hash) {
  const auto name = FindFile(documents, hash);
  if (!name) return NotFound();
  return {200, *documents.Find(*name), ContentTypeOf(*name), {{"Accept-Ranges", "bytes"}}};
}

Reply Download(Call& call) { return ServeFile(call.documents, call["hash"]); }

Reply Describe(Call& call) {
  const auto name = FindFile(call.documents, call["hash"]);
  if (!name) return NotFound();
  return Ok({{"url", fmt::format("http://{}/tavio/player/download/{}", call.request.Header("Host"),
                                 call["hash"])},
             {"contenType", ContentTypeOf(*name)},
             {"contentLength", call.documents.Find(*name)->size()},
             {"fileName", name->substr(kFiles.size())}});
}

Reply Upload(Call& call) {
  const FormPart file = call.request.Part("file");
  if (file.name.empty()) return Refusal(400, "MISSING_OR_INVALID_FIELDS");
  return Ok({{"msg", "OK"},
             {"hash", StoreFile(call.documents, file)},
             {"size", file.content.size()},
             {"contentType", file.contentType},
             {"status", 200}});
}

Reply Mail(Call& call) {
  call.documents.Append(PlayerDocument(Text(call.player, "username"), "mail.json"),
                        StoreFile(call.documents, call.request.Part("file")));
  return Ok();
}

// A learner who has not chosen a picture yet is no error.
Reply GetPicture(Call& call) {
  const std::string hash = Text(call.player, "picture");
  if (hash.empty()) return {204, "", ""};
  return ServeFile(call.documents, hash);
}

Reply SetPicture(Call& call) {
  const FormPart file = call.request.Part("file");
  call.player["picture"] = file.name.empty() ? "" : StoreFile(call.documents, file);
  Accounts(call.documents).Save(call.player);
  return Ok();
}

}  // namespace

Routes FileRoutes() {
  using enum Access;
  return {
      {"GET /tavio/download/{hash}", Anyone, Download},
      {"GET /tavio/player/download/{hash}", Anyone, Download},
      {"GET /tavio/player/stream/{hash}", Anyone, Download},
      {"GET /tavio/player/v2/download-data/{hash}", SignedIn, Describe},
      {"POST /tavio/player/upload", SignedIn, Upload},
      {"POST /tavio/player/v2/sendmail", SignedIn, Mail},
      {"GET /tavio/player/v2/picture", SignedIn, GetPicture},
      {"POST /tavio/player/v2/picture", SignedIn, SetPicture},
      {"DELETE /tavio/player/v2/picture", SignedIn, SetPicture},
  };
}

}  // namespace VostDigital::Dev
