#include "report_export.h"

#include <csignal>
#include <cstddef>
#include <exception>
#include <iostream>

#include "asset_table.h"
#include "site_export.h"

namespace vrel::edition {

int exportReport(const std::string& dir) {
  // A file-size limit then fails the write with its reason instead of ending the process.
  signal(SIGXFSZ, SIG_IGN);
  for (const std::string& left : exportLeftovers(dir)) {
    std::cerr << "vrel-serve: an export that was killed left " << left
              << " behind; remove it once no export runs\n";
  }
  try {
    const StopSignals stopSignals;
    const std::size_t count = exportFiles(reportAssets(), dir);
    std::cout << "Exported " << count << " files to " << dir << "\n";
    return 0;
  } catch (const ExportStopped& e) {
    std::cerr << "vrel-serve: cannot export: " << e.what() << "\n";
    // Everything written is removed: the signal now ends the process as it would have.
    signal(e.signal(), SIG_DFL);
    raise(e.signal());
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "vrel-serve: cannot export: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace vrel::edition
