#pragma once
// Sharing missions through the mission-sharing service: the upload of the editor list's
// mission, which puts the reply's share code on the clipboard, and the download popup, which
// fetches a mission by its code, checks it as the game's loader would and keeps it as
// "download_" + code + ".dvm". Each request runs over frames through the platform's web
// client: Update(), once a frame, advances it and handles its reply. One request is under way
// at a time; while it is, the upload and download buttons do not answer.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "frontend/custom_missions.h"
#include "platform/http/http_client.h"

namespace ironstrait {

class MissionSharing {
 public:
  // Where the game finds the service unless told otherwise: the sharing server's own default
  // (ironstrait-share-server listens on 127.0.0.1:8631).
  static inline const std::string DEFAULT_SERVICE_ADDRESS = "http://127.0.0.1:8631/";
  // The environment variable that points the game at another service.
  static constexpr const char* SERVICE_ADDRESS_VARIABLE = "IRONSTRAIT_SHARE_URL";
  // The largest reply taken: above the service's largest mission, far below what could
  // exhaust the device.
  static constexpr size_t MAX_REPLY_BYTES = 8u * 1024u * 1024u;

  // The most of a reply shown: its first line, at most this long, escaped.
  static constexpr size_t MAX_SHOWN_REPLY_BYTES = 120;
  static std::string ShownReply(std::string_view reply);

  static inline const std::string INVALID_CODE = "Invalid code";
  static inline const std::string UNREADABLE_DOWNLOAD = "Error: Unable to read file";
  // A good mission that could not be written: "The mission could not be kept: the disk is
  // full".
  static constexpr std::string_view UNKEPT_DOWNLOAD = "The mission could not be kept: ";
  // An upload refused before it is sent: "This mission cannot be shared: its start date does
  // not read."
  static constexpr std::string_view UNSHAREABLE = "This mission cannot be shared: ";
  static inline const std::string COPIED_LINE = "\n(copied to clipboard)";
  static inline const std::string NO_CODE_LINE = "\n(the upload gave no share code)";

  // The service's base address: IRONSTRAIT_SHARE_URL when set and not empty, else the
  // default; always ending in "/".
  static std::string ServiceAddress();

  // `clientOptions` tune the web client (tests trust their own certificate or lower the cap).
  explicit MissionSharing(CustomMissions& missions,
                          HttpClient::Options clientOptions = DefaultClientOptions());
  static HttpClient::Options DefaultClientOptions();

  // --- upload (the editor list's selection) ---
  void UploadMission();

  // --- the download popup ---
  void ShowDownloadPopup();
  void HideDownloadPopup();
  void DownloadMission();
  void PlayDownloadedMission();

  // Once a frame: advances the request under way and handles its reply when it has come.
  void Update();
  // Whether a request is under way.
  bool Busy() const { return static_cast<bool>(request_); }

  // The service's base address, ending in "/"; ServiceAddress() unless changed.
  std::string BaseAddress;
  // Puts text on the system clipboard; the device's clipboard unless set.
  std::function<bool(const std::string&)> SetClipboard;

  // Screen state.
  std::string UploadText;
  bool UploadButtonInteractable = true;
  bool DownloadPopupVisible = false;
  std::string DownloadCode;  // the popup's text field
  std::string DownloadResult;
  bool DownloadButtonVisible = true;
  bool DownloadButtonInteractable = true;
  bool PlayDownloadedButtonVisible = false;
  std::string LastDownloadedMission;

 private:
  enum class Kind { Upload, Download };
  void Send(Kind kind, const std::string& path, const std::string& body);
  void FinishUpload(const HttpResult& r);
  void FinishDownload(const HttpResult& r);
  void SetBusy(bool busy);

  CustomMissions& missions_;
  HttpClient client_;
  std::shared_ptr<HttpRequest> request_;
  Kind kind_ = Kind::Upload;
  std::string code_;  // the download's code
};

}  // namespace ironstrait
