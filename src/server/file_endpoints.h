#pragma once

#include "server/request_job.h"

namespace VostDigital::TavioStudio {

// Downloads and uploads. Bytes travel in strings.
class FileEndpoints : public RequestJob {
 public:
  // The transfer lasts only as long as the call.
  using TransferCallback = std::function<void(const HttpTransfer& transfer)>;
  using DownloadCallback =
      std::function<void(const std::string& error, const HttpTransfer& transfer)>;
  using FractionCallback = std::function<void(float fraction)>;

  // Into memory: the file is `transfer.response().body`, as it came. Progress is reported at the
  // start, once a second, and at the end.
  static RoutineHandle DownloadFile(Component& owner, const std::string& url,
                                    TransferCallback progress, DownloadCallback done);
  static RoutineHandle DownloadFileWithAuthorization(Component& owner, const std::string& url,
                                                     TransferCallback progress,
                                                     DownloadCallback done);
  static RoutineHandle DownloadFileFromServer(Component& owner, const std::string& fileHash,
                                              TransferCallback progress, DownloadCallback done);
  static RoutineHandle DownloadFileFromDisk(Component& owner, const std::string& fileHash,
                                            const std::string& contentType,
                                            TransferCallback progress, DownloadCallback done);
  // The body is a DonwloadDataResponseObject.
  static RoutineHandle DownloadFileDataFromServer(Component& owner, const std::string& fileHash,
                                                  TransferCallback progress, DownloadCallback done);

  // Straight to `filePath`, which starts at the data folder. The file appears only when whole, and
  // of `expectedSize` bytes unless that is 0. A second download of it joins the first, and both
  // are told. Nothing is logged.
  static RoutineHandle DownloadFileFromServerInBackground(
      Component& owner, const std::string& fileHash, const std::string& filePath,
      FractionCallback progress, ErrorCallback done, std::uint64_t expectedSize = 0);

  static RoutineHandle UploadFile(Component& owner, const std::string& appId,
                                  const std::string& username, const std::string& filedata,
                                  const std::string& filename, const std::string& filetype,
                                  ErrorCallback done);
  static RoutineHandle SendMail(Component& owner, const std::string& appId,
                                const std::string& languageCode, const std::string& filedata,
                                const std::string& filename, const std::string& filetype,
                                StatusCallback done);

  // The access token names the player.
  static RoutineHandle UploadPlayerPicture(Component& owner, const std::string& filedata,
                                           const std::string& filename, const std::string& filetype,
                                           StatusCallback done);
  static RoutineHandle DeletePlayerPicture(Component& owner, StatusCallback done);

 private:
  static Routine DownloadFileCoroutine(Component* owner, Transfer transfer,
                                       TransferCallback progress, DownloadCallback done);
  static Routine DownloadInBackgroundCoroutine(Component* owner, std::string url,
                                               std::string filePath, std::uint64_t expectedSize,
                                               FractionCallback progress, ErrorCallback done);
};

}  // namespace VostDigital::TavioStudio
