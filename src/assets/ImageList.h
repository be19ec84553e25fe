/*
 * Holds the interface pictures as X-macro lists, so that one row feeds every user of the list. A
 * user defines X with the columns it wants, expands a list and gets one expansion per row. The
 * four lists pass different columns, so each needs an X of its own. Dictionary rows end in the
 * name of a key array, which the user walks to get one picture per key. Those arrays stand below
 * the macros because a macro's names are looked up only where it is expanded. Nothing here loads
 * or draws a picture.
 */
#pragma once
// The list of every interface picture, shared by the game's catalogue and the image generator.
//
// Columns of the single and vector lists:
//   name     the catalogue constant (a vector's own name);
//   stem     vectors only: the resource name of slot i is stem + i + "_CLASS";
//   length   vectors only;
//   family   the drawing routine that makes the picture;
//   w, h     the picture's size, or for a strip the size of one frame;
//   frames   0 for a plain picture; n for a vertical strip of n frames, one transparent row
//            between neighbours (so the picture is w by n * h + n - 1);
//   fixed    whether the size is what its users require (true) or only our choice (false);
//   facts    what the users require of the picture.
//
// The dictionaries' key sets follow the lists; their resource names are the stem, the key and
// "_CLASS" for a number key, and the key in capitals and "_CLASS" for a text key.

#include <array>
#include <cstddef>
#include <string_view>

namespace tessaly {

// Rows give the family as a bare word, so an X has to put ImageFamily:: before it. Each enumerator
// is used by at least one row, and renaming one means changing its rows too. The values are
// implicit, from 0 for CharacterBase to 26 for LightingFrame, so an insertion in the middle shifts
// those after it. A family does not fix a size: Button runs from 22 x 22 to 250 x 49.
enum class ImageFamily {
    // Six single pictures, three for each gender. Because every portrait layer has the same 200 x
    // 300 frame, layers stack at one origin without offsets; a picture cropped to its content
    // would land in the wrong place. The arm is separate from the body because the hair goes
    // between them.
    CharacterBase,    // the bare body, legs and arm of a gender, drawn in place on 200 x 300
    // Five heads for each gender, ten pictures in all. They come from the vector list, so slot 3
    // of FEMALE_HEADS is FEMALE_HEAD_3_CLASS.
    CharacterHead,    // a head, in place on 200 x 300
    // Each style is a vector indexed by colour: five female and four male styles in five colours
    // make 45 pictures. Male style 0 is bald and has no vector, so code that picks a male style
    // must handle 0 before it looks for one.
    CharacterHair,    // one hair style in one colour, in place on 200 x 300
    // Drawn over the head rather than instead of it, so the parts of the face it leaves
    // transparent stay visible. HEAD_ARMOUR_KEYS gives 23 pieces for each gender, 46 pictures.
    ArmourHead,       // a worn head piece, in place on 200 x 300
    // Takes the place of the bare body, so skin that the piece leaves uncovered has to be part of
    // this picture. The arm is left out because it belongs to the top layer, above the hair.
    ArmourBody,       // a worn body piece without its arm, in place on 200 x 300
    // Shares BODY_ARMOUR_KEYS with the body pictures, so a new body piece needs an arm under the
    // same key for both genders.
    ArmourHand,       // the arm of a worn body piece, in place on 200 x 300
    // Takes the place of the bare legs, so, as with the body, uncovered skin must be drawn in.
    // There are 18 keys for each gender.
    ArmourLegs,       // worn legs, in place on 200 x 300
    // All seven are 32 x 32. With the hot spot in the corner, the pointer's tip has to touch pixel
    // (0, 0); a margin would make clicks land beside it. CURSOR_TARGET is the exception, being
    // pasted into the build cursor: 14 + 16 = 30 pixels are needed there, and 32 are given.
    Cursor,           // a still mouse pointer whose hot spot is the top-left pixel
    // Every row has four frames. Frame k starts at row k * (h + 1), the 1 being the transparent
    // row: for the 29 x 28 close button that is 0, 29, 58 and 87, and the strip ends at 4 * 28 + 3
    // = 115.
    Button,           // a button strip: default, over, down, disabled
    // Every row has five frames, since both the selected and the unselected state have a look
    // under the pointer. There is no down frame. A 25 x 25 toggle is 5 * 25 + 4 = 129 high, and
    // its selected frame starts at row 52.
    Toggle,           // a toggle or radio strip: default, over, selected, selected over, disabled
    // Four frames like a button, but frame 2 means selected here, not pressed, so the two strips
    // cannot stand in for each other. All tabs are 41 high, which makes each strip 4 * 41 + 3 =
    // 167.
    Tab,              // a tab strip: default, over, selected, disabled
    // Mixes strips and plain pictures. GAME_SCROLL_BAR_TILE holds four states yet has 0 in the
    // frames column: its states are single rows with no gap, so it is 4 high, where the strip
    // formula would give 4 * 1 + 3 = 7.
    ScrollPiece,      // a piece of the scroll bar: thumb pieces and tile, arrows, track
    // Most sizes here are free, but the positions in the facts are where users put their controls,
    // so the art has to leave room at those places. PANEL_BOTTOM is fixed because it is cut by
    // wells: 6 * 41 = 246, and for two wells the right 82 pixels are kept.
    Panel,            // a dialog, window or page background
    // Fills are cut, not scaled, so the art has to look right at any cut. Most keep their left
    // part; FURNACE_FIRE and ITEM_FILLING keep the bottom, so half a flame is the lower 28 of 56
    // rows. The health and achievement troughs are in this family too, each the size of its fill
    // so that the two line up.
    Bar,              // a bar or fill that users clip in proportion to a value
    // Whether the picture goes over or under its content is told only by the facts. One drawn
    // over, such as EXPERIENCE_FRAME on a fill of the same 402 x 12, needs a transparent middle or
    // it would hide what it frames.
    Frame,            // a frame or well drawn over or under an icon
    // Each is a single picture without state frames. That is why BUTTON_JUMP is here and not under
    // Button: its up state is the same picture at half alpha. The joystick pieces are centred on
    // their origin, so the 48-pixel base at scale 2 reaches 48 pixels to each side.
    Badge,            // a small mark: padlock, level badges, arrows, ticks, selection
    // The meaning of a frame depends on the row, so read the facts before indexing. The quest
    // header has two frames, 2 * 40 + 1 = 81 high; the recipe row has four, 4 * 46 + 3 = 187 high.
    RowStrip,         // the state frames of a list row
    // Large because it is shown scaled. The backdrop at 800 / 2048 becomes 800 x 640.6, just
    // covering 640 rows; below 1639 source rows a gap would show. The light band at 640 / 1080
    // becomes 160 high and about 1138 wide, wider than the 800-pixel stage.
    LobbyArt,         // the lobby's backdrop pictures
    // One picture for each key in ITEM_ICON_KEY_RANGES, 433 in all. The build cursor shows it at
    // half size, so a shape that depends on single pixels may be lost there.
    ItemIcon,         // an item's icon
    // Fifteen icons, BUFF_0_CLASS to BUFF_14_CLASS. The time label starts at x 24, exactly where
    // the icon ends, so a wider icon would run into it.
    BuffIcon,         // the icon of a timed effect
    // Has the size of the portrait ground it is composed on, so both share one corner. The book of
    // shadows shows it doubled: 72 x 80 from (8, 8) ends at row 88 of an entry 118 high.
    MobPortrait,      // the portrait of a creature, character or pet kind
    // The width and the x position belong together: 26 + 460 + 26 = 512 centres the picture in the
    // entry, so a new width needs a new x.
    QuestPicture,     // a quest's picture in the traveller's book
    // Fills the header's height with a 2-pixel margin: 2 + 36 + 2 = 40. A taller icon would touch
    // or cross the header's edge.
    QuestIcon,        // a quest's small header icon
    // One for each of the twelve entries in TUTORIAL_ICON_KEYS.
    TutorialIcon,     // a tutorial task's icon
    // Same size as ACHIEVEMENT_FRAME, which is drawn at the same corner. The row body starts at x
    // 32, so the icon overlaps its first 24 pixels.
    AchievementIcon,  // an achievement's icon
    // Only LEVELUP and QUEST. They have the 56 x 56 size of an achievement icon, so the same frame
    // fits around them. Unlike those icons they are single pictures with no key to look up.
    NoticeIcon,       // the picture of a completion notice
    // Seventeen separate pictures in a vector, not a strip, hence 0 in the frames column. They are
    // all shown at one place, so a frame of another size would make the animation jump.
    LightingFrame,    // one frame of the looping attention animation
};

// clang-format off
#define TESSALY_IMAGE_SINGLES(X) \
    X(FEMALE_BODY, CharacterBase, 200, 300, 0, true, "in place on the 200 x 300 portrait frame; the body under every other layer") \
    X(FEMALE_HAND, CharacterBase, 200, 300, 0, true, "in place on the 200 x 300 portrait frame; the arm, the top layer, over the hair") \
    X(FEMALE_LEGS, CharacterBase, 200, 300, 0, true, "in place on the 200 x 300 portrait frame; drawn over the body") \
    X(MALE_BODY, CharacterBase, 200, 300, 0, true, "in place on the 200 x 300 portrait frame; the body under every other layer") \
    X(MALE_HAND, CharacterBase, 200, 300, 0, true, "in place on the 200 x 300 portrait frame; the arm, the top layer, over the hair") \
    X(MALE_LEGS, CharacterBase, 200, 300, 0, true, "in place on the 200 x 300 portrait frame; drawn over the body") \
    X(CURSOR_DEFAULT, Cursor, 32, 32, 0, false, "still cursor, hot spot at the top-left pixel; also the lobby's pointer") \
    X(CURSOR_ACTIVE, Cursor, 32, 32, 0, false, "still cursor over an interactive block, hot spot at the top-left pixel") \
    X(CURSOR_ATTACK, Cursor, 32, 32, 0, false, "still cursor over an enemy, hot spot at the top-left pixel") \
    X(CURSOR_BUILD, Cursor, 32, 32, 0, true, "base of the build cursor: an icon scaled to 16 x 16 is pasted at (14, 14), so at least 30 x 30") \
    X(CURSOR_FIRE, Cursor, 32, 32, 0, false, "still cursor on the webbed player (a click burns the web), hot spot at the top-left pixel") \
    X(CURSOR_PET, Cursor, 32, 32, 0, false, "still cursor over an animal to cage or a pet, hot spot at the top-left pixel") \
    X(CURSOR_TARGET, Cursor, 32, 32, 0, false, "never a cursor by itself: the aiming icon put into the build cursor for ranged weapons, scaled to 16 x 16") \
    X(BUTTON_GAME_INVENTORY_EXIT, Button, 29, 28, 4, true, "close button of every dialog, 29 x 28; four-state strip 29 x 115") \
    X(BUTTON_GAME_INVENTORY_GREEN_BIG, Button, 122, 59, 4, true, "big green button (craft, resume, take all, switch on), 122 x 59; white text on top") \
    X(BUTTON_GAME_INVENTORY_GREEN_SMALL, Button, 56, 29, 4, true, "repair button 56 x 29; a material icon at its left, a count label at its right") \
    X(BUTTON_GAME_INVENTORY_RED_BIG, Button, 122, 59, 4, true, "big red button (burn all, revive), 122 x 59; white text on top") \
    X(BUTTON_SET_AVATAR, Button, 190, 49, 4, true, "confirming button of the small general dialogs, 190 x 49; text on top") \
    X(BUTTON_AVATAR_TO_ALBUM, Button, 190, 49, 4, true, "cancelling button of the small general dialogs, 190 x 49; text on top") \
    X(BUTTON_PLAYER_LOAD, Button, 160, 49, 4, true, "save and exchange buttons, 160 x 49; text on top") \
    X(BUTTON_RATING_LOAD, Button, 250, 49, 4, true, "daily bonus get button, 250 x 49; text on top") \
    X(BUTTON_RESTART, Button, 122, 59, 4, false, "restart button face; no reader in the interface") \
    X(BUTTON_MINUS, Button, 22, 22, 4, true, "repeat button of the spinners, 22 x 22") \
    X(BUTTON_PLUS, Button, 22, 22, 4, true, "repeat button of the spinners, 22 x 22") \
    X(PZBUTTON_ADDITIONAL_MENU, Button, 145, 95, 4, true, "portal button of the notification dialog, 145 x 95") \
    X(GAME_SCROLL_BAR_TOP, ScrollPiece, 18, 7, 4, true, "thumb top: four state frames of height 7") \
    X(GAME_SCROLL_BAR_MIDDLE, ScrollPiece, 18, 15, 4, true, "thumb grip: four state frames of height 15") \
    X(GAME_SCROLL_BAR_BOTTOM, ScrollPiece, 18, 7, 4, true, "thumb bottom: four state frames of height 7") \
    X(GAME_SCROLL_BAR_TILE, ScrollPiece, 18, 4, 0, true, "thumb stretch: four one-pixel rows, row k the pattern of state k; repeated to fill a length") \
    X(GAME_SCROLL_BUTTON_UP, ScrollPiece, 18, 18, 4, true, "repeat button 18 x 18 above the track") \
    X(GAME_SCROLL_BUTTON_DOWN, ScrollPiece, 18, 18, 4, true, "repeat button 18 x 18 below the track") \
    X(BROWN_SCROL_BAR_BEG, ScrollPiece, 16, 16, 0, true, "track top, drawn at y 2; its width is the track picture's (16)") \
    X(BROWN_SCROL_BAR_TILE, ScrollPiece, 16, 4, 0, true, "track middle, repeated downwards to fill a length") \
    X(BROWN_SCROL_BAR_END, ScrollPiece, 16, 16, 0, true, "track bottom; its last two rows fall outside the track") \
    X(PANEL_CONFIRM_BACKGROUND, Panel, 411, 215, 0, false, "OK and confirm dialogs: message at (12, 32) 386 x 116, buttons at y 154, close at (382, -2)") \
    X(PANEL_ERROR_BACKGROUND, Panel, 427, 318, 0, false, "error dialog: caption at (145, 7), text box at (22, 46) 382 x 196, buttons at y 256, close at (398, 3)") \
    X(LANGUAGES_WINDOW, Panel, 238, 392, 0, false, "language dialog: title at (15, 3), seven buttons 170 x 48 from (45, 41), close at (209, 0)") \
    X(LANGUAGE_EN_BUTTON, Button, 170, 48, 4, true, "language button 170 x 48; the picture names the language, no text on top") \
    X(LANGUAGE_ES_BUTTON, Button, 170, 48, 4, true, "language button 170 x 48; the picture names the language, no text on top") \
    X(LANGUAGE_FR_BUTTON, Button, 170, 48, 4, true, "language button 170 x 48; the picture names the language, no text on top") \
    X(LANGUAGE_RU_BUTTON, Button, 170, 48, 4, true, "language button 170 x 48; the picture names the language, no text on top") \
    X(LANGUAGE_TI_BUTTON, Button, 170, 48, 4, true, "language button 170 x 48; the picture names the language, no text on top") \
    X(LANGUAGE_VI_BUTTON, Button, 170, 48, 4, true, "language button 170 x 48; the picture names the language, no text on top") \
    X(LANGUAGE_ZH_BUTTON, Button, 170, 48, 4, true, "language button 170 x 48; the picture names the language, no text on top") \
    X(LOBBY_BACKGROUND, LobbyArt, 2048, 1640, 0, false, "still star backdrop, scaled by 800 / 2048 to cover an 800 x 640 stage, smoothed") \
    X(LOBBY_BACKGROUND_LINE, LobbyArt, 1920, 270, 0, false, "light band behind the big caption, scaled by 640 / 1080 and centred, smoothed") \
    X(LOBBY_PANEL_BOTTOM, LobbyArt, 800, 36, 0, false, "bottom bar at y 604 of the 800 x 640 lobby layout") \
    X(LOBBY_BACK_BUTTON, Button, 70, 25, 4, true, "lobby back button 70 x 25") \
    X(LOBBY_CREDITS_BUTTON, Button, 25, 25, 4, true, "lobby credits button 25 x 25") \
    X(LOBBY_FULLSCREEN_BUTTON, Button, 25, 25, 4, true, "lobby full-screen button 25 x 25") \
    X(LOBBY_SOUND_BUTTON, Toggle, 25, 25, 5, true, "lobby sound toggle 25 x 25, selected = sound on") \
    X(LOBBY_DELSAVE_BUTTON, Button, 32, 32, 4, true, "lobby new-planet button 32 x 32") \
    X(BG_CUSTOMIZE, Panel, 388, 84, 0, false, "customisation background at (10, 10); option cells from (17, 17), tabs hang below at y 92") \
    X(BG_ACHIEVEMENTS, Panel, 386, 590, 0, false, "achievements panel: caption over 379 px at (1, 8), list at (8, 50), scroll bar at (359, 50)") \
    X(BUTTON_MALE, Toggle, 39, 34, 5, true, "gender radio button 39 x 34") \
    X(BUTTON_FEMALE, Toggle, 39, 34, 5, true, "gender radio button 39 x 34") \
    X(BUTTON_HELMET, Toggle, 39, 34, 5, true, "show-helmet toggle 39 x 34") \
    X(CUSTOMIZE_BACKGROUND, Frame, 70, 70, 0, false, "option cell 70 x 70 under the item well at (4, 4)") \
    X(ACHIEVEMENT_BACKGROUND, Panel, 315, 50, 0, false, "achievement row body at (32, 6) of a 347 x 61 row") \
    X(ACHIEVEMENT_FRAME, Frame, 56, 56, 0, false, "frame at the achievement icon's own corner, row and notice alike") \
    X(ACHIEVEMENT_PROGRESS_BACKGROUND, Bar, 270, 12, 0, false, "progress trough at (60, 8) of the row") \
    X(ACHIEVEMENT_PROGRESS_BAR, Bar, 270, 12, 0, false, "progress at (60, 8), its left part drawn in proportion") \
    X(SMALL_PADLOCK, Badge, 16, 20, 0, false, "padlock at (9, 1) over a locked achievement's icon") \
    X(PANEL_DAILY_BONUS_BACKGROUND, Panel, 770, 290, 0, false, "daily bonus: progress at (17, 64), ten day icons from x 20 to 750, day numbers at y 40") \
    X(CIRCLE_DAY_FRAME_1, Frame, 50, 50, 0, false, "round day frame at y 78; the icon is sized to it") \
    X(CIRCLE_DAY_FRAME_2, Frame, 60, 60, 0, false, "round day frame at y 73, 10 px larger than frame 1 on the same centre line") \
    X(CIRCLE_DAY_FRAME_3, Frame, 70, 70, 0, false, "round day frame at y 68, the last day's, 20 px larger than frame 1") \
    X(DB_PROGRESS, Bar, 736, 78, 0, false, "ten-day track from (17, 64), its left part drawn up to the day reached") \
    X(PANEL_TOP, Panel, 800, 110, 0, false, "top band art centred on the stage; experience bar well 402 wide at y 10, nine slot wells at y 65") \
    X(PANEL_TOP_SELECTED_ITEM, Frame, 38, 38, 0, false, "selection frame at (slot x - 3, 0) around a 32 x 32 hotbar slot") \
    X(PANEL_BOTTOM, Panel, 246, 28, 0, true, "strip of six button wells, 41 px each; the right part of n wells is kept") \
    X(PANEL_BOTTOM_TILE, Panel, 8, 28, 0, true, "repeated to the right of the wells; the height of PANEL_BOTTOM") \
    X(BUTTON_GAME_SAVE, Button, 38, 46, 4, true, "save button 38 x 46, shown at scale 4") \
    X(BUTTON_GAME_SCALE, Button, 25, 26, 4, true, "zoom button 25 x 26") \
    X(BUTTON_GAME_SMALL_LANGUAGE, Button, 25, 26, 4, true, "language cycle button 25 x 26") \
    X(BUTTON_GAME_SOUND, Toggle, 25, 25, 5, true, "sound toggle 25 x 25, selected = sound on") \
    X(BUTTON_MENU_INVENTORY, Button, 38, 46, 4, true, "inventory button 38 x 46, shown at scale 4") \
    X(BUTTON_MENU_LOBBY, Button, 38, 46, 4, true, "save-and-lobby button 38 x 46, shown at scale 4") \
    X(EXPERIENCE_BAR, Bar, 402, 12, 0, false, "experience fill, its left part drawn in proportion; label 401 wide over it") \
    X(EXPERIENCE_BAR_GREEN, Bar, 402, 12, 0, true, "the fill under the experience buff: the size of EXPERIENCE_BAR") \
    X(EXPERIENCE_FRAME, Frame, 402, 12, 0, false, "drawn over the experience fill at the same corner") \
    X(BUTTON_NOTIFICATION_BOOK_TRAVELER, Button, 58, 58, 4, true, "notification button 58 x 58, shown at scale 3") \
    X(BUTTON_NOTIFICATION_CHEST, Button, 58, 58, 4, true, "warehouse notification button 58 x 58, shown at scale 3") \
    X(BUTTON_NOTIFICATION_REWARD, Button, 58, 58, 4, true, "reward notification button 58 x 58, shown at scale 3") \
    X(BUTTON_NOTIFICATION_TUTORIAL_QUEST, Button, 58, 58, 4, true, "tutorial task notification button 58 x 58, shown at scale 3") \
    X(AVATAR_BACKGROUND_BLUE, Frame, 36, 40, 0, false, "portrait ground at (3, 3) or (166, 3): neutral; the size of every portrait") \
    X(AVATAR_BACKGROUND_GREEN, Frame, 36, 40, 0, false, "portrait ground: a friend") \
    X(AVATAR_BACKGROUND_RED, Frame, 36, 40, 0, false, "portrait ground: an enemy") \
    X(AVATAR_HP_BACKGROUND, Bar, 147, 10, 0, false, "health trough at (54, 47), mirrored for the player") \
    X(AVATAR_HP_BAR, Bar, 147, 10, 0, false, "health fill at (54, 47) or (4, 47), its left part drawn in proportion") \
    X(AVATAR_OXYGEN_FRAME, Frame, 150, 16, 0, false, "oxygen frame at (0, 61) over the fill at (4, 67)") \
    X(AVATAR_OXYGEN_BAR, Bar, 142, 6, 0, false, "oxygen fill at (4, 67), its left part drawn in proportion") \
    X(AVATAR_INFO_FRAME_IRON, Frame, 205, 62, 0, false, "panel frame; sets both panels' size; portrait window at (166, 3), mirrored for the player") \
    X(AVATAR_INFO_FRAME_GOLD, Frame, 205, 62, 0, false, "the frame of a unique creature's panel") \
    X(MOB_LEVEL_ANIMAL, Badge, 17, 17, 0, false, "badge at (159, 31) for a level-0 creature") \
    X(MOB_LEVEL_SCULL, Badge, 17, 17, 0, false, "danger badge at (159, 31) for a creature 2 levels above the player") \
    X(TOOLTIP_ARROW, Badge, 16, 9, 0, false, "the arrow centred under a hint bubble, pointing down") \
    X(BUTTON_JUMP, Badge, 32, 32, 0, false, "touch jump button, shown at scale 3.5; up state at half alpha") \
    X(JOYSTICK_BASE, Badge, 48, 48, 0, false, "touch joystick's base, centred on its origin, shown at scale 2 and half alpha") \
    X(JOYSTICK_STICK, Badge, 24, 24, 0, false, "touch joystick's knob, centred on its origin, shown at scale 2 and half alpha") \
    X(PAUSE_BACKGROUND, Panel, 300, 240, 0, false, "pause, revive and notification dialogs: title at the top, a button below") \
    X(REWARD_BACKGROUND, Panel, 380, 260, 0, false, "reward dialog: message 340 wide, 110 px below the top, item slots") \
    X(SHOP_EXCHANGE_BACKGROUND, Panel, 560, 440, 0, false, "shop exchange: two lists, two big tiles, spinner and exchange button") \
    X(SHOP_ITEM_SELECTION, Frame, 70, 70, 0, false, "selection behind a 62 x 62 tile placed 4 px in, or over a 70 x 70 option cell") \
    X(TRAP_BACKGROUND, Panel, 240, 260, 0, false, "trap dialog: two or three 200 x 60 rows 15 px in, each drawing its own well") \
    X(TRAP_SETTINGS, Frame, 166, 28, 0, false, "spinner frame centred 24 px below a row's top; buttons over its ends") \
    X(MARKER_BACKGROUND, Panel, 320, 300, 0, false, "marker dialog: a 272 x 106 text box, a 160 x 49 save button and the arrow cross") \
    X(BUTTON_MARKER, Toggle, 22, 22, 5, true, "marker radio button 22 x 22: no arrow") \
    X(BUTTON_MARKER_UP, Toggle, 22, 22, 5, true, "marker radio button 22 x 22: arrow up") \
    X(BUTTON_MARKER_DOWN, Toggle, 22, 22, 5, true, "marker radio button 22 x 22: arrow down") \
    X(BUTTON_MARKER_LEFT, Toggle, 22, 22, 5, true, "marker radio button 22 x 22: arrow left") \
    X(BUTTON_MARKER_RIGHT, Toggle, 22, 22, 5, true, "marker radio button 22 x 22: arrow right") \
    X(PANEL_SCREENSHOT_BACKGROUND, Panel, 536, 456, 0, false, "screenshot and memories dialogs: picture at (18, 39), a 485 px text column") \
    X(CLOUD_BACKGROUND, Panel, 300, 220, 0, false, "cloud dialog: a title and a text") \
    X(BOOK_SHADOWS_BACKGROUND, Panel, 800, 560, 0, false, "open book: two pages 400 px apart, four entry rows from y 38") \
    X(BOOK_SHADOWS_ITEM_BACKGROUND, Frame, 24, 24, 0, false, "drop slot ground at (1, 1) of a 26 x 26 slot") \
    X(BOOK_SHADOWS_MOB_BACKGROUND, Panel, 372, 118, 0, false, "one entry's ground, pale for dark inks; the portrait twice its size at (8, 8); sets the entry's size") \
    X(TRAVEL_BOOK_BACKGROUND, Panel, 600, 520, 0, false, "traveller's book: reward row, a 520 x 334 quest list and its scroll bar") \
    X(TRAVEL_BOOK_ELEMENT, RowStrip, 520, 40, 2, true, "quest header strip: frame 0 normal, frame 1 under the pointer, 520 x 40 each") \
    X(TRAVEL_BOOK_COMPLETE, Badge, 24, 24, 0, false, "completed mark in a quest header") \
    X(TRAVEL_BOOK_ARROW_UP, Badge, 20, 14, 0, false, "open entry's arrow at the header's right end") \
    X(TRAVEL_BOOK_ARROW_DOWN, Badge, 20, 14, 0, false, "closed entry's arrow at the header's right end") \
    X(DB_DAY_FRAME_2, Frame, 60, 60, 0, false, "outer reward frames of the traveller's book, an icon centred in each") \
    X(DB_DAY_FRAME_3, Frame, 70, 70, 0, false, "middle reward frame, larger and 10 px higher") \
    X(LEVELUP, NoticeIcon, 56, 56, 0, false, "level-up notice picture, behind ACHIEVEMENT_FRAME's corner; no text") \
    X(QUEST, NoticeIcon, 56, 56, 0, false, "the one picture of every quest-done notice; no text") \
    X(ITEM_BACKGROUND, Frame, 32, 32, 0, false, "ground of a 32 x 32 item slot") \
    X(ITEM_BIG_BACKGROUND, Frame, 62, 62, 0, false, "ground of a 62 x 62 item card") \
    X(ITEM_FRAME_LVL, Frame, 32, 32, 0, false, "slot frame of an item above the player's level") \
    X(ITEM_FILLING, Bar, 26, 26, 0, false, "bailer fill at (3, 3), its bottom part drawn in proportion") \
    X(INGREDIENT_BACKGROUND, Frame, 42, 30, 0, false, "ingredient cell 42 x 30: icon 24 wide at (2, 3), count at the right") \
    X(GAME_INVENTORY_BACKGROUND, Panel, 640, 500, 0, false, "inventory window body: 54 slot wells on the left, side panels at (327, 34), close at the top right") \
    X(CHEST_BACKGROUND, Panel, 300, 450, 0, false, "chest and burner side panel: 6 x 6 slot wells from (49, 76), button at (92, 373)") \
    X(CHEST_SMALL_BACKGROUND, Panel, 300, 450, 0, false, "treasure chest side panel: 4 x 5 slot wells from (84, 100), button at (92, 373)") \
    X(FURNACE_BACKGROUND, Panel, 300, 450, 0, false, "furnace side panel: wells at (58, 92), (58, 232), (208, 163); flame at (62, 166), progress at (90, 143)") \
    X(FURNACE_FIRE, Bar, 24, 56, 0, false, "flame at (62, 166), its bottom part drawn in proportion") \
    X(FURNACE_PROGRESS, Bar, 112, 20, 0, false, "smelting progress at (90, 143), its left part drawn in proportion") \
    X(ROBOT_PANEL_BACKGROUND, Panel, 300, 450, 0, false, "robot panel side panel: one slot well at (138, 166), button at (92, 373)") \
    X(WAREHOUSE_BACKGROUND, Panel, 300, 450, 0, false, "warehouse side panel: 7 x 8 cells from (22, 46), scroll bar at (274, 32)") \
    X(TAB_CRAFT_REPAIR, Tab, 41, 41, 4, true, "repair tab 41 x 41") \
    X(TUTORIAL_ARROW_LEFT, Badge, 48, 32, 0, false, "arrow left of its target, pointing right at it") \
    X(TUTORIAL_ARROW_TOP, Badge, 32, 48, 0, false, "arrow above its target, pointing down at it")

// An X for this list takes nine arguments, two more than one for the singles: the stem and the
// length come after the name. Slots run from 0 to length - 1, so TAB_CUSTOMIZE with length 3 ends
// at TAB_CUSTOMIZE_2_CLASS. Length and frames are independent: TAB_ITEM_CATEGORIES is nine
// pictures, each a strip of four. The stem is not always the name shortened: GAME_CRAFTING_ITEMS
// uses CRAFTING_ITEM_. Together the rows make 101 pictures.
#define TESSALY_IMAGE_VECTORS(X) \
    X(FEMALE_HEADS, "FEMALE_HEAD_", 5, CharacterHead, 200, 300, 0, true, "head index 0 to 4, in place on the 200 x 300 portrait frame") \
    X(MALE_HEADS, "MALE_HEAD_", 5, CharacterHead, 200, 300, 0, true, "head index 0 to 4, in place on the 200 x 300 portrait frame") \
    X(FEMALE_HAIR_0, "FEMALE_HAIR_0_", 5, CharacterHair, 200, 300, 0, true, "female hair style 0 in colours 0 to 4, in place on the 200 x 300 portrait frame") \
    X(FEMALE_HAIR_1, "FEMALE_HAIR_1_", 5, CharacterHair, 200, 300, 0, true, "female hair style 1 in colours 0 to 4, in place on the 200 x 300 portrait frame") \
    X(FEMALE_HAIR_2, "FEMALE_HAIR_2_", 5, CharacterHair, 200, 300, 0, true, "female hair style 2 in colours 0 to 4, in place on the 200 x 300 portrait frame") \
    X(FEMALE_HAIR_3, "FEMALE_HAIR_3_", 5, CharacterHair, 200, 300, 0, true, "female hair style 3 in colours 0 to 4, in place on the 200 x 300 portrait frame") \
    X(FEMALE_HAIR_4, "FEMALE_HAIR_4_", 5, CharacterHair, 200, 300, 0, true, "female hair style 4 in colours 0 to 4, in place on the 200 x 300 portrait frame") \
    X(MALE_HAIR_1, "MALE_HAIR_1_", 5, CharacterHair, 200, 300, 0, true, "male hair style 1 in colours 0 to 4 (style 0 is bald), in place on the 200 x 300 frame") \
    X(MALE_HAIR_2, "MALE_HAIR_2_", 5, CharacterHair, 200, 300, 0, true, "male hair style 2 in colours 0 to 4, in place on the 200 x 300 portrait frame") \
    X(MALE_HAIR_3, "MALE_HAIR_3_", 5, CharacterHair, 200, 300, 0, true, "male hair style 3 in colours 0 to 4, in place on the 200 x 300 portrait frame") \
    X(MALE_HAIR_4, "MALE_HAIR_4_", 5, CharacterHair, 200, 300, 0, true, "male hair style 4 in colours 0 to 4, in place on the 200 x 300 portrait frame") \
    X(TAB_ITEM_CATEGORIES, "TAB_ITEM_CATEGORY_", 9, Tab, 41, 41, 4, true, "crafting tabs 41 x 41: blocks, decorations, tools, armour, weapons, consumables, machinery, shop, techno workbench") \
    X(TAB_CUSTOMIZE, "TAB_CUSTOMIZE_", 3, Tab, 50, 41, 4, true, "customisation tabs 50 x 41: head, hair style, hair colour") \
    X(ITEM_FRAMES, "ITEM_FRAME_", 6, Frame, 32, 32, 0, false, "slot frame by item type: general, bad, magic, set, legendary, shadow") \
    X(ITEM_BIG_FRAMES, "ITEM_BIG_FRAME_", 5, Frame, 62, 62, 0, false, "card frames: 0 the ordinary card, 4 a daily reward; 1 to 3 are not drawn") \
    X(ITEM_DURABILITY, "ITEM_DURABILITY_", 3, Bar, 26, 26, 0, false, "slot wear fill at (3, 3) under the icon: low, medium, high; left part drawn in proportion") \
    X(GAME_CRAFTING_ITEMS, "CRAFTING_ITEM_", 3, RowStrip, 281, 46, 4, true, "recipe row strip, rows repeat every three: craftable, craftable selected, not craftable, not craftable selected") \
    X(LIGHTING_ICON, "LIGHTING_ICON_", 17, LightingFrame, 70, 70, 0, true, "one looping animation at one place: every frame 70 x 70")

// Dictionaries: name, resource stem (number keys only), family, w, h, fixed, facts.
#define TESSALY_IMAGE_NUMBER_DICTIONARIES(X) \
    X(ITEMS, "ITEM_", ItemIcon, 32, 32, false, "item icon; users scale it keeping its proportions (26 wide in a slot, 16 x 16 in the build cursor)", ITEM_ICON_KEY_RANGES) \
    X(BUFFS, "BUFF_", BuffIcon, 24, 24, false, "buff icon at the top left of a 50 x 24 cell; the time label at (24, 10)", BUFF_ICON_KEY_RANGES) \
    X(FEMALE_ARMOR_HEAD, "FEMALE_ARMOR_HEAD_", ArmourHead, 200, 300, true, "in place on the 200 x 300 portrait frame, over the head", HEAD_ARMOUR_KEYS) \
    X(MALE_ARMOR_HEAD, "MALE_ARMOR_HEAD_", ArmourHead, 200, 300, true, "in place on the 200 x 300 portrait frame, over the head", HEAD_ARMOUR_KEYS) \
    X(FEMALE_ARMOR_BODY, "FEMALE_ARMOR_BODY_", ArmourBody, 200, 300, true, "in place on the 200 x 300 portrait frame, in place of the body", BODY_ARMOUR_KEYS) \
    X(MALE_ARMOR_BODY, "MALE_ARMOR_BODY_", ArmourBody, 200, 300, true, "in place on the 200 x 300 portrait frame, in place of the body", BODY_ARMOUR_KEYS) \
    X(FEMALE_ARMOR_HAND, "FEMALE_ARMOR_HAND_", ArmourHand, 200, 300, true, "in place on the 200 x 300 portrait frame, the top layer", BODY_ARMOUR_KEYS) \
    X(MALE_ARMOR_HAND, "MALE_ARMOR_HAND_", ArmourHand, 200, 300, true, "in place on the 200 x 300 portrait frame, the top layer", BODY_ARMOUR_KEYS) \
    X(FEMALE_ARMOR_LEGS, "FEMALE_ARMOR_LEGS_", ArmourLegs, 200, 300, true, "in place on the 200 x 300 portrait frame, in place of the legs", LEGS_ARMOUR_KEYS) \
    X(MALE_ARMOR_LEGS, "MALE_ARMOR_LEGS_", ArmourLegs, 200, 300, true, "in place on the 200 x 300 portrait frame, in place of the legs", LEGS_ARMOUR_KEYS)

// The columns are name, family, w, h, fixed, facts and key array. There is no stem and no frames
// column. An X for the singles also takes seven arguments, but in another order, so it must not be
// reused here. Without a stem the resource name comes from the key alone, quest_shop giving
// QUEST_SHOP_CLASS, so a key has to be unique across all five dictionaries and not just within its
// own.
#define TESSALY_IMAGE_TEXT_DICTIONARIES(X) \
    X(MOBS_ICONS, MobPortrait, 36, 40, true, "creature portrait the size of AVATAR_BACKGROUND_BLUE, composed on it", MOB_ICON_KEYS) \
    X(QUESTS, QuestPicture, 460, 140, false, "quest picture at x 26 in an open entry 512 wide", QUEST_PICTURE_KEYS) \
    X(QUESTS_ICONS, QuestIcon, 36, 36, false, "quest icon at (2, 2) of a 520 x 40 header", QUEST_ICON_KEYS) \
    X(TUTORIAL_TASKS_ICONS, TutorialIcon, 48, 48, false, "icon under the text of the tutorial task panel", TUTORIAL_ICON_KEYS) \
    X(ACHIEVEMENTS, AchievementIcon, 56, 56, false, "achievement icon at a row's origin (greyed while locked) and in the unlocked notice", ACHIEVEMENT_ICON_KEYS)
// clang-format on

struct ImageKeyRange {
    // The range starts with this key, and the ranges of one array ascend without overlap, so
    // walking them meets each key once.
    int first;
    // This key belongs to the range too, so loop with <= and count last - first + 1: {1, 30} holds
    // 30 keys. Numbers between two ranges, such as 328, have no picture.
    int last;
};

// 30 wall items, 223 block items and 180 other items: every row of the item catalogue.
inline constexpr ImageKeyRange ITEM_ICON_KEY_RANGES[] = {
    {1, 30},     {256, 327},  {329, 378},  {381, 384},   {386, 391},   {394, 402},   {405, 409},   {414, 424},
    {426, 491},  {1024, 1111}, {1113, 1126}, {1162, 1164}, {1166, 1186}, {1188, 1241},
};

// Fifteen keys, 0 included, so 0 cannot serve as a mark for no buff. A single range is still
// written as an array, which lets one loop handle this and the item ranges.
inline constexpr ImageKeyRange BUFF_ICON_KEY_RANGES[] = {{0, 14}};

// The 23 keys lie too far apart for ranges, so they are listed one by one. Each is also a key in
// ITEM_ICON_KEY_RANGES: 1113 has the icon ITEM_1113_CLASS and the worn pictures
// FEMALE_ARMOR_HEAD_1113_CLASS and MALE_ARMOR_HEAD_1113_CLASS. The head, body and legs lists have
// no key in common.
inline constexpr int HEAD_ARMOUR_KEYS[] = {1073, 1074, 1075, 1076, 1077, 1094, 1095, 1097, 1113, 1169, 1173, 1177,
                                           1180, 1183, 1196, 1208, 1210, 1221, 1224, 1226, 1229, 1230, 1238};
// Four dictionaries walk this list, body and arm for each gender, so its 18 keys stand for 72
// pictures and a new key needs four. Key 1078 gives FEMALE_ARMOR_BODY_1078_CLASS and
// FEMALE_ARMOR_HAND_1078_CLASS, and the same two for MALE.
inline constexpr int BODY_ARMOUR_KEYS[] = {1078, 1079, 1080, 1081, 1082, 1098, 1114, 1125, 1170,
                                           1174, 1178, 1181, 1184, 1197, 1209, 1222, 1231, 1239};
// As long as the body list, but a key here cannot be computed from the body key at the same
// position: the distance is 5 for 1078 and 1083, 1 for 1098 and 1099, and 6 for 1209 and 1215. The
// 18 keys stand for 36 pictures.
inline constexpr int LEGS_ARMOUR_KEYS[] = {1083, 1084, 1085, 1086, 1087, 1099, 1115, 1126, 1171,
                                           1175, 1179, 1182, 1185, 1198, 1215, 1223, 1232, 1240};

// The 48 keys are lower case; capitals appear only in the resource name, so zombie_fire gives
// ZOMBIE_FIRE_CLASS. The spelling of a key is part of that name, so changing a letter here also
// changes which resource is looked for. The array's length comes from its entries, and there is no
// count to update.
inline constexpr std::string_view MOB_ICON_KEYS[] = {
    "armored_zombie", "banny",           "big_dog",         "big_spider",          "chicken_1",
    "chicken_2",      "coyote_brown",    "coyote_gray",     "demon",               "fenic",
    "fire_robot",     "fire_worm",       "fireblob",        "fish",                "gargoyle",
    "gnome_alchemist", "gnome_miner",    "gnome_warrior_1", "gnome_warrior_2",     "hare",
    "mad_gnome",      "mech_golem_evil", "mech_golem_good", "meduse",              "npc_dwarf",
    "npc_mechanic",   "npc_robot_0",     "npc_robot_1",     "npc_trader",          "purple",
    "robot_transformer", "sheep",        "skeleton_archer", "spider",              "spider_tiny",
    "spit_zombie",    "stone_golem_blue", "stone_golem_red", "u_big_shadow_spider", "u_big_shadow_ufo",
    "u_big_spider",   "u_big_ufo",       "u_gnome",         "u_shadow_zombie",     "u_stone_golem",
    "u_zombie",       "zombie",          "zombie_fire",
};

// The quest ids in catalogue order; the two quest dictionaries prefix them.
inline constexpr std::string_view QUEST_IDS[] = {
    "first_night", "spawn_point",   "health_and_protection", "level_up", "mine_ores",   "metall_items",
    "ranged_attack", "gardener",    "alchemist",             "pet",      "book_shadows", "planet_core",
    "kill_gargoyle", "shop",        "shop_exhange",          "sword_depths", "8_level", "kill_shadows",
};

// Entry i is quest_ followed by QUEST_IDS[i], written out by hand, so a new quest has to be added
// at the same position in all three lists; nothing here checks that they agree. The prefix also
// keeps names apart: the ids gardener and alchemist are achievement keys too and would otherwise
// give the same resource names.
inline constexpr std::string_view QUEST_PICTURE_KEYS[] = {
    "quest_first_night",   "quest_spawn_point",  "quest_health_and_protection", "quest_level_up",
    "quest_mine_ores",     "quest_metall_items", "quest_ranged_attack",         "quest_gardener",
    "quest_alchemist",     "quest_pet",          "quest_book_shadows",          "quest_planet_core",
    "quest_kill_gargoyle", "quest_shop",         "quest_shop_exhange",          "quest_sword_depths",
    "quest_8_level",       "quest_kill_shadows",
};

// The longer prefix separates a quest's icon from its picture, since neither dictionary adds a
// stem: pet gives QUEST_ICON_PET_CLASS here and QUEST_PET_CLASS above.
inline constexpr std::string_view QUEST_ICON_KEYS[] = {
    "quest_icon_first_night",   "quest_icon_spawn_point",  "quest_icon_health_and_protection",
    "quest_icon_level_up",      "quest_icon_mine_ores",    "quest_icon_metall_items",
    "quest_icon_ranged_attack", "quest_icon_gardener",     "quest_icon_alchemist",
    "quest_icon_pet",           "quest_icon_book_shadows", "quest_icon_planet_core",
    "quest_icon_kill_gargoyle", "quest_icon_shop",         "quest_icon_shop_exhange",
    "quest_icon_sword_depths",  "quest_icon_8_level",      "quest_icon_kill_shadows",
};

// The tutor_ prefix is part of the key, so a lookup has to include it: tutor_save, not save, leads
// to TUTOR_SAVE_CLASS.
inline constexpr std::string_view TUTORIAL_ICON_KEYS[] = {
    "tutor_left_right_move", "tutor_jump",         "tutor_destroy_block",   "tutor_place_block",
    "tutor_save",            "tutor_mining_tree",  "tutor_craft_workbench", "tutor_place_workbench",
    "tutor_craft_pickaxe",   "tutor_mining_stone", "tutor_repair_pickaxe",  "tutor_kill_hare",
};

// Eleven keys without a prefix, so hero gives HERO_CLASS. With no prefix to set them apart, a new
// key here must be checked against the creature keys, which are bare words as well.
inline constexpr std::string_view ACHIEVEMENT_ICON_KEYS[] = {
    "hero", "auror", "traveler", "digger", "doer", "dwarf_soul", "alchemist", "master_fire", "smith", "gardener",
    "book_traveler",
};

}  // namespace tessaly
