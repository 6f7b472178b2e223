// The app-private URL scheme: a thin adapter from WebKit's scheme requests to vrel::serve().
#include "scheme_handler.h"

#include <cstdio>
#include <string>

#include "host_config.h"
#include "log_line.h"
#include "object_ref.h"
#include "serve.h"

namespace vrel::gtk {
namespace {

void schemeRequestReceived(WebKitURISchemeRequest* request, gpointer /*userData*/) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  Response response = serve(reportAssets(), uri, kHostConfig.origin);
  if (!response.missedKey.empty()) {
    std::fprintf(stderr, "%s: no file %s in the asset table; answered with the start page\n",
                 g_get_prgname(), escapedForLog(response.missedKey).c_str());
  }
  if (!response.ok()) {
    GErrorPtr error(g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND,
                                "No file answers %s: the start page is missing", uri));
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }

  const auto length = static_cast<gint64>(response.body().size());
  // A stored file is handed over as the table's own memory, which lives as long as the program;
  // a decoded one moves into the bytes without a copy.
  GBytesPtr body = response.borrowedBody
                       ? GBytesPtr(g_bytes_new_static(response.borrowedBody->data(),
                                                      response.borrowedBody->size()))
                       : bytesFromString(std::move(response.decodedBody));
  auto stream = ObjectRef<GInputStream>::adopt(g_memory_input_stream_new_from_bytes(body.get()));
  auto answer = ObjectRef<WebKitURISchemeResponse>::adopt(
      webkit_uri_scheme_response_new(stream.get(), length));
  webkit_uri_scheme_response_set_status(answer.get(), static_cast<guint>(response.status), nullptr);
  const std::string contentType(response.header("Content-Type"));
  webkit_uri_scheme_response_set_content_type(answer.get(), contentType.c_str());
  // The response takes ownership of the header list.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(answer.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

}  // namespace

void registerAssetScheme(WebKitWebContext* context) {
  const std::string scheme(kHostConfig.scheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), schemeRequestReceived, nullptr,
                                         nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace vrel::gtk
