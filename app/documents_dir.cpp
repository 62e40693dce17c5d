/*
 * Settles the save path once, at construction; the scratch directory it may create lives exactly
 * as long as this object.
 */
#include "app/documents_dir.h"

#include "app/app_log.h"

namespace app {

DocumentsDir::DocumentsDir(const Options& options) {
    if (!options.docs.empty()) {
        path_ = options.docs;
    } else if (options.headless) {
        path_ = scratch_.emplace().path();
        vx::LogStream(kAppLog) << "no --docs given: saving into the temporary directory " << path_.string()
                               << ", removed at exit";
    } else {
        path_ = defaultDocumentsDir();
    }
}

}  // namespace app
