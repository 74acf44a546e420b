/*
 * Sends real requests to a loopback server on its own threads and checks what reaches the server,
 * the caller and the disk. Most tests go through Exchange, which runs Fetch as a routine of the
 * caller until "answer" is filled; others hold the transfer itself to watch it midway. The /drip
 * route hands out its bytes only as the test calls Release, so a transfer can be stopped at a
 * known point. The server's routes are added before it starts.
 */
#include <QTcpServer>
#include <QTcpSocket>

#include "device/downloader.h"
#include "device/loopback_server.h"
#include "engine/core/frame_loop.h"
#include "support/device/device_test.h"

namespace VostDigital {
namespace {

using namespace std::string_literals;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Has no behaviour of its own. It gives the routines an owner, and destroying its object stops
// them.
struct Caller : Component {};

// The brackets tell an empty header, "<>", from an absent one, "none".
std::string HeaderOf(const Request& request, const char* name) {
  return request.has_header(name) ? '<' + request.get_header_value(name) + '>' : "none";
}

void Echo(const Request& request, Response& response) {
  response.body = fmt::format("{} auth:{} body:{}", request.method,
                              HeaderOf(request, "Authorization"), request.body);
}

// The redirect carries status 302, which leaves it to the client whether a POST stays a POST.
void Redirect(const Request& request, Response& response) {
  response.set_redirect(request.get_param_value("to"));
}

class HttpTest : public DeviceTest {
 protected:
  HttpTest() {
    UseRealHttp();
    server->Get("/echo", Echo).Post("/echo", Echo).Put("/echo", Echo).Delete("/echo", Echo);
    server->Get("/go", Redirect).Post("/go", Redirect).Put("/go", Redirect);
    server->Get("/headers", [](const Request& request, Response& response) {
      for (const auto& [name, value] : request.headers) {
        // httplib adds entries such as REMOTE_ADDR to the headers it received. Those contain an
        // underscore and were never sent, so they are left out.
        if (name.find('_') == std::string::npos) response.body += name + ' ';
      }
    });
    server->Post("/form", [](const Request& request, Response& response) {
      for (const auto& [name, part] : request.files) {
        response.body +=
            fmt::format("{}|{}|{}|{};", name, part.filename, part.content_type, part.content);
      }
    });
    server->Get(R"(/status/(\d+))", [](const Request& request, Response& response) {
      response.status = std::stoi(request.matches[1]);
      response.body = "words";
    });
    server->Get("/cut", [](const Request&, Response& response) {
      // Promises 100 bytes, sends 4 and gives up, so the client sees the connection end too early.
      response.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    // Four bytes, each after one more Release.
    server->Get("/drip", [this](const Request&, Response& response) {
      response.set_content_provider(4, "text/plain",
                                    [this](auto at, auto, httplib::DataSink& sink) {
                                      // The byte at offset 0 waits for the first Release, the one
                                      // at offset 3 for the fourth. Releases add up, so a call
                                      // without a number lets the rest through at once.
                                      server.Hold(at + 1);
                                      return sink.write(&"drip"[at], 1);
                                    });
    });
    server.Start();
  }

  Routine Fetch(HttpRequest request) { answer = co_await Service<Http>().Send(std::move(request)); }

  HttpResponse Exchange(HttpRequest request) {
    // Clears the previous answer, which would otherwise end the wait at once and be returned for
    // the new request.
    answer.reset();
    caller.StartRoutine(Fetch(std::move(request)));
    EXPECT_TRUE(AdvanceUntil([this] { return answer.has_value(); }, 1));
    return answer.value();
  }

  void Drip(const HttpTransfer& transfer) {
    // The count is read before the release; read afterwards, it might already include the new byte
    // and the wait would not end.
    const auto before = transfer.bytesReceived();
    server.Release(1);
    PumpUntil([&] { return transfer.bytesReceived() > before; });
  }

  // Declared before the caller and the answer, so it is destroyed after them. Its destructor
  // releases routes still held back, without which joining its thread could hang.
  LoopbackServer server;
  Caller& caller = SceneObject::Create("Caller").AddComponent<Caller>();
  std::optional<HttpResponse> answer;
};

TEST_F(HttpTest, SendsWhatItIsGivenAndNoMore) {
  const std::string echo = server.Url("/echo");
  const std::vector<HttpHeader> token{{"Authorization", "abc"}};
  // The body "a\0b" must arrive with all three bytes. /headers shows that nothing beyond the given
  // header and Host is sent. In the form, a part without a file name arrives as text/plain, and an
  // empty value is still sent as a part.
  const std::vector<std::pair<HttpRequest, std::string>> cases{
      {{"GET", echo}, "GET auth:none body:"},
      {{"POST", echo, token, "a\0b"s}, "POST auth:<abc> body:a\0b"s},
      {{"POST", echo}, "POST auth:none body:"},
      {{"PUT", echo, token, "{}"}, "PUT auth:<abc> body:{}"},
      {{"DELETE", echo, token}, "DELETE auth:<abc> body:"},
      {{"GET", server.Url("/headers"), token}, "Authorization Host "},
      {{.method = "POST",
        .url = server.Url("/form"),
        .form = {{"appId", "7"}, {"empty", ""}, {"file", "\0\xff"s, "a.jpg", "image/jpeg"}}},
       "appId||text/plain|7;empty||text/plain|;file|a.jpg|image/jpeg|\0\xff;"s},
  };
  for (const auto& [request, expected] : cases) {
    const HttpResponse response = Exchange(request);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, expected);
  }
  // Goes past the one-minute limit on silence. A timer left over from a finished transfer would
  // still ask for a frame.
  Advance(61);
  EXPECT_FALSE(Service<FrameLoop>().nextFrameDue());
}

TEST_F(HttpTest, SendsAnEmptyHeader) {
  // A bare socket shows the exact bytes, where a parsed request would hide how the empty header
  // was written. It never replies, so the transfer is still open when the test ends.
  QTcpServer raw;
  raw.listen(QHostAddress::LocalHost);
  const auto transfer = http().Start({.url = fmt::format("http://127.0.0.1:{}", raw.serverPort()),
                                      .headers = {{"Authorization", ""}}});
  PumpUntil([&] { return raw.hasPendingConnections(); });
  QTcpSocket* socket = raw.nextPendingConnection();
  // A GET has no body, so the blank line ends the request. Peeking leaves the bytes in place for
  // readAll.
  PumpUntil([&] { return socket->peek(1000).endsWith("\r\n\r\n"); });
  EXPECT_THAT(socket->readAll().toStdString(), HasSubstr("\r\nAuthorization:\r\n"));
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyAndAnythingLessIsStatusZero) {
  const HttpResponse refused = Exchange({.url = server.Url("/status/403")});
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(refused.body, "words");

  dataFolder().Put("secret", "x");
  // None of these yields a complete answer from an allowed source. /cut does deliver "half", but
  // the body must come back empty. A redirect may not lead from http to a file, and a line break
  // in a header value would start a header of its own. File addresses outside the player's folders
  // fail in capitals and by way of ".." too.
  const std::vector<HttpRequest> broken{
      {.url = "http://127.0.0.1:1/"},
      {.url = ""},
      {.url = server.Url("/cut")},
      {.url = server.Url("/go?to=file://" + dataFolder().path() + "/secret")},
      {.url = server.Url("/echo"), .headers = {{"Authorization", "a\r\nX-Evil: 1"}}},
      {.url = "file://" + dataFolder().path() + "/missing"},
      {.url = "file:///etc/passwd"},
      {.url = "FILE:///etc/passwd"},
      {.url = "file://" + dataFolder().path() + "/../../etc/passwd"},
  };
  for (const HttpRequest& request : broken) {
    SCOPED_TRACE(request.url);
    const HttpResponse response = Exchange(request);
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpTest, ReadsThePlayersOwnFilesByTheirPlainPaths) {
  dataFolder().Put("100% #1?", "data");
  packedFolder().Put("Apps/a", "packed");
  // Percent sign, space, '#' and '?' are part of the name here, as file addresses are not decoded.
  // The path already begins with a slash, so one slash too many is accepted as well.
  EXPECT_EQ(Exchange({.url = "file:///" + dataFolder().path() + "/100% #1?"}).body, "data");
  EXPECT_EQ(Exchange({.url = "file://" + packedFolder().path() + "/Apps/a"}).body, "packed");
}

TEST_F(HttpTest, ARedirectKeepsTheBodyAndTakesTheTokenOnlyToItsOwnOrigin) {
  // The same host on another port is another origin, which is enough for the token to be left
  // behind.
  LoopbackServer other;
  other->Get("/echo", Echo);
  other.Start();
  // The token goes out with each first request, so what Echo reports depends only on the redirect.
  // POST and PUT must arrive with their method and body unchanged.
  const auto via = [&](std::string method, const std::string& to, std::string body = {}) {
    return Exchange(
               {std::move(method), server.Url("/go?to=" + to), {{"Authorization", "abc"}}, body})
        .body;
  };
  EXPECT_EQ(via("GET", "/echo"), "GET auth:<abc> body:");
  EXPECT_EQ(via("GET", other.Url("/echo")), "GET auth:none body:");
  EXPECT_EQ(via("POST", "/echo", "answers"), "POST auth:<abc> body:answers");
  EXPECT_EQ(via("PUT", "/echo", "answers"), "PUT auth:<abc> body:answers");
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
  LoopbackServer impostor(SelfSignedServer());
  impostor->Get("/echo", Echo);
  impostor.Start();
  const HttpResponse response = Exchange({.url = impostor.Url("/echo", "https")});
  // Status zero shows that the connection was given up before any HTTP answer was accepted.
  EXPECT_EQ(response.status, 0);
  EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST_F(HttpTest, AMinuteOfSilenceEndsATransferButSlownessDoesNot) {
  waitsForNetwork = false;
  const auto transfer = http().Start({.url = server.Url("/drip")});
  // Three bytes with 59 seconds after each make 177 seconds, well over a minute, but no single gap
  // reaches 60. The 1.1 seconds that follow bring the last gap to 60.1 and end the transfer, and
  // the bytes received so far are dropped.
  for (int i = 0; i < 3; ++i) {
    Drip(*transfer);
    Advance(59);
    ASSERT_FALSE(transfer->isDone());
  }
  Advance(1.1);
  ASSERT_TRUE(transfer->isDone());
  EXPECT_EQ(transfer->response().status, 0);
  EXPECT_EQ(transfer->response().body, "");
}

TEST_F(HttpTest, StoppingTheRoutineAbortsItsTransfer) {
  waitsForNetwork = false;
  caller.StartRoutine(Fetch({.url = server.Url("/drip"), .saveTo = "file"}));
  // One byte makes sure that the unfinished file exists before the abort; otherwise its removal
  // would prove nothing.
  server.Release(1);
  PumpUntil([&] { return !dataFolder().AllFiles().empty(); });

  caller.sceneObject().Destroy();
  Step();
  EXPECT_EQ(http().real->runningCount(), 0);
  EXPECT_THAT(dataFolder().AllFiles(), IsEmpty());
  // The stopped routine is not resumed, not even with a failure.
  EXPECT_FALSE(answer);
}

TEST_F(HttpTest, TenDownloadsRunAtOnce) {
  std::vector<std::shared_ptr<const HttpTransfer>> downloads;
  for (int i = 0; i < 10; ++i) {
    downloads.push_back(Service<Downloader>().Start(server.Url("/drip"), std::to_string(i)));
  }
  // None of the requests can get past its first byte before the release, so a count of ten means
  // that all are open together. A client with a lower limit would never get there.
  PumpUntil([&] { return server.held == 10; });
  server.Release();
  Step();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(dataFolder().Get(std::to_string(i)), "drip");
}

TEST_F(HttpTest, ADownloadStreamsToDiskAndGetsItsNameOnlyWhenWhole) {
  // The old file disappears when the download starts: the listing below holds nothing but the
  // partial file.
  dataFolder().Put("store/AB", "stale");
  const auto download = Service<Downloader>().Start(server.Url("/drip"), "store/AB");
  Drip(*download);
  // One of four bytes has arrived.
  EXPECT_EQ(download->progress(), 0.25f);
  ASSERT_THAT(dataFolder().AllFiles(), ElementsAre(HasSubstr(".partial")));
  EXPECT_EQ(dataFolder().Get(dataFolder().AllFiles()[0]), "d");
  // A second request for the same destination joins the running transfer instead of writing to the
  // same place twice.
  EXPECT_EQ(Service<Downloader>().Start(server.Url("/drip"), "store/AB"), download);

  server.Release();
  Step();
  EXPECT_TRUE(download->isDone() && download->response().ok());
  // The bytes went to the file, so none are kept in memory.
  EXPECT_EQ(download->response().body, "");
  EXPECT_EQ(dataFolder().Get("store/AB"), "drip");
}

TEST_F(HttpTest, AFailedDownloadSaysWhyAndLeavesNothing) {
  struct Case {
    std::string route, destination;
    int failingFileOperation;
    std::string error;
    // A page of another server, sent with 200, is not the file.
    std::uint64_t expectedSize = 0;
  };
  // A zero in the third column breaks no operation, and an expected size of zero is not checked.
  // Status 300 counts as a failure like 404. In the last case Echo sends "GET auth:none body:", 19
  // bytes where 4 were expected, so a complete answer with status 200 is still rejected.
  for (const auto& [route, destination, failing, error, size] : std::vector<Case>{
           {"/status/404", "file", 0, "404"},
           {"/status/300", "file", 0, "300"},
           {"/cut", "file", 0, "remaining"},
           {"/echo", "../file", 0, "data folder"},
           {"/echo", "file", 1, "Input/output"},
           {"/echo", "file", 2, "Input/output"},
           {"/echo", "file", 3, "Input/output"},
           {"/echo", "file", 0, "bytes came in place of 4", 4},
       }) {
    SCOPED_TRACE(route + ' ' + std::to_string(failing));
    files().FailOnce(failing);
    const auto download = Service<Downloader>().Start(server.Url(route), destination, size);
    Step();
    EXPECT_TRUE(download->isDone());
    EXPECT_THAT(download->response().error, HasSubstr(error));
    // Partial files are gone as well, whichever step failed.
    EXPECT_THAT(dataFolder().AllFiles(), IsEmpty());
  }
}

}  // namespace
}  // namespace VostDigital
