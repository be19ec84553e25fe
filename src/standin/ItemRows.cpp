/*
 * Builds one lookup table of worn pieces and answers ids from it. The three id lists decide the
 * kind of each row, which lets a caller tell head, body and legs pieces apart by type.
 */
#include "standin/ItemRows.h"

#include <map>
#include <memory>

namespace tessaly {

namespace {
constexpr int HEAD_IDS[] = {1073, 1074, 1075, 1076, 1077, 1094, 1095, 1097, 1113, 1169, 1173, 1177,
                            1180, 1183, 1196, 1208, 1210, 1221, 1224, 1226, 1229, 1230, 1238};
constexpr int BODY_IDS[] = {1078, 1079, 1080, 1081, 1082, 1098, 1114, 1125, 1170,
                            1174, 1178, 1181, 1184, 1197, 1209, 1222, 1231, 1239};
constexpr int LEGS_IDS[] = {1083, 1084, 1085, 1086, 1087, 1099, 1115, 1126, 1171,
                            1175, 1179, 1182, 1185, 1198, 1215, 1223, 1232, 1240};

// The table is built on the first call and kept for the rest of the run. Id 1113 is also in
// HEAD_IDS, so the shared glasses replace the row the loop made; their deleter does nothing
// because they are a static object.
const std::map<int, std::shared_ptr<const Item>>& rows() {
    static const auto table = [] {
        std::map<int, std::shared_ptr<const Item>> t;
        for (int id : HEAD_IDS) t[id] = std::make_shared<HeadArmorItem>(id);
        for (int id : BODY_IDS) t[id] = std::make_shared<BodyArmorItem>(id);
        for (int id : LEGS_IDS) t[id] = std::make_shared<LegsArmorItem>(id);
        // The glasses are one row, wherever they are met.
        t[Item::GNOME_GLASSES->id] = std::shared_ptr<const Item>(Item::GNOME_GLASSES, [](const Item*) {});
        return t;
    }();
    return table;
}
}  // namespace

const Item* itemRowById(int id) {
    auto it = rows().find(id);
    return it == rows().end() ? nullptr : it->second.get();
}

}  // namespace tessaly
