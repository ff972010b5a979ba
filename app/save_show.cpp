/*
 * Reads one save file into a record and prints that record as JSON. The save layout's member table
 * drives the output: its entries supply both the key names and the way to reach each value, so the
 * printed order is the table's.
 */
#include "app/save_show.h"

#include <exception>

#include "engine/core/json_writer.h"
#include "engine/core/posix_file_system.h"
#include "game/save/nrbf_save_layout.h"
#include "game/save/save_file.h"

namespace ruzar {

int runSaveShow(const Options& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path file = !options.saveFile.empty()
                                           ? std::filesystem::path(options.saveFile)
                                           : saveFilePath(options.dataDir);
    Data record;
    eng::PosixFileSystem files;
    try {
        // The whole file is read before anything is printed, so a failed read leaves `out`
        // untouched.
        readSaveFileInto(files, file, record);
    } catch (const std::exception& e) {
        err << "ruzar: " << e.what() << "\n";
        return 2;
    }

    eng::JsonWriter json(out);
    json.beginObject();
    for (const nrbf::SaveMember& member : nrbf::kSaveMembers) {
        json.key(member.name);
        // The type of the member pointer picks the lambda. std::visit must cover each type the
        // table can hold, so a new kind of field needs its own case here.
        std::visit(nrbf::Overloaded{
                       [&](int32_t Data::*field) { json.value(static_cast<int>(record.*field)); },
                       [&](bool Data::*field) { json.value(record.*field); },
                       [&](std::optional<std::vector<int32_t>> Data::*field) {
                           // An absent list prints null, while a present but empty one prints [].
                           if (!(record.*field)) {
                               json.null();
                               return;
                           }
                           json.beginArray();
                           for (const int32_t skin : *(record.*field))
                               json.value(static_cast<int>(skin));
                           json.endArray();
                       },
                   },
                   member.field);
    }
    json.endObject();
    out << "\n";
    return 0;
}

}  // namespace ruzar
