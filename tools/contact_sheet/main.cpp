// Renders every sprite, the font and the sound list of assets/ into one PNG for review.
#include <cstdio>

#include "platform/contact_sheet.h"
#include "platform/png_writer.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: sparkrun_contact_sheet OUTPUT.png [ASSETS_FOLDER]\n");
        return 2;
    }
    try {
        const sr::AssetLibrary library = sr::AssetLibrary::load(argc == 3 ? argv[2] : SPARKRUN_ASSETS_DIR);
        if (!sr::writePng(argv[1], sr::renderContactSheet(library))) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
            return 1;
        }
    } catch (const sr::AssetError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
