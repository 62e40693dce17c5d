#include "app/documents_dir.h"

namespace app {

DocumentsDir::DocumentsDir(const Options& options, std::ostream& err) {
    if (!options.docs.empty()) {
        path_ = options.docs;
    } else if (options.headless) {
        path_ = scratch_.emplace().path();
        err << "no --docs given: saving into the temporary directory " << path_.string()
            << ", removed at exit\n";
    } else {
        path_ = defaultDocumentsDir();
    }
}

}  // namespace app
