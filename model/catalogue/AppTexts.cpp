// The game's own texts: category names and descriptions, subcategory names
// and the interface texts, in English, Spanish, French and Simplified Chinese.
#include "model/catalogue/AppTexts.h"

#include <algorithm>

namespace {

// Indexed by Category::Id.
constexpr std::array<AppTextRow, Category::COUNT> CATEGORY_NAMES = { {
    { "Art", "Arte", "Art", "艺术" },
    { "Celebrities", "Famosos", "Célébrités", "名人" },
    { "Movies and TV shows", "Películas y series", "Films et séries TV", "影视" },
    { "Science and technology", "Ciencia y tecnología", "Science et technologie", "科技" },
    { "Sport", "Deporte", "Sport", "体育" },
    { "War and peace", "Guerra y paz", "Guerre et paix", "战争与和平" },
    { "User cards", "Tarjetas propias", "Cartes d’utilisateur", "用户卡片" },
} };

// Row i describes the category that row i of CATEGORY_NAMES names; nothing but the position ties
// the two tables and Category::Id together. Index 3 is "Science and technology" in both. A new
// category therefore needs its row at the same place in each table. Too many rows do not compile,
// but too few do: the array then fills up with value-initialised rows at the end, so a forgotten
// row is not reported. Within a row the order is English, Spanish, French, Chinese, and swapping
// two columns would compile as well.
constexpr std::array<AppTextRow, Category::COUNT> CATEGORY_DESCRIPTIONS = { {
    { "Important events related to art", "Eventos relacionados con el mundo del arte",
      "Événements importants artistiques", "有关艺术的重要事件" },
    { "Events related to celebrities", "Eventos relacionados con personas famosas",
      "Événements liés aux célébrités", "有关名人的事件" },
    { "Events related to movies and TV shows", "Eventos relacionados con el cine y las series de TV",
      "Événements sur les films et séries TV", "有关影视的事件" },
    { "Events related to science and technology", "Eventos relacionados con la ciencia y la tecnología",
      "Événements scientifiques et technologiques", "有关科技的事件" },
    { "Events related to sports", "Eventos relacionados con el mundo de los deportes",
      "Événements sportifs", "有关体育的事件" },
    { "Important events related to wars and politics",
      "Eventos importantes relacionados con guerras y conflictos diplomáticos",
      "Événements importants sur les guerres et la politique", "有关战争和政治的重大事件" },
    { "Custom cards", "Tarjetas personalizadas", "Cartes personnalisées", "自定义卡片" },
} };

// Indexed by Subcategory::Id.
constexpr std::array<AppTextRow, Subcategory::COUNT> SUBCATEGORY_NAMES = { {
    { "Formula One", "Fórmula 1", "Formule 1", "F1" },
    { "Olympic Games", "Juegos Olímpicos", "Jeux olympiques", "奥运会" },
    { "Soccer", "Fútbol", "Football", "足球" },
    { "Golf", "Golf", "Golf", "高尔夫" },
    { "Basketball", "Baloncesto", "Basketball", "篮球" },
    { "Boxing", "Boxeo", "Boxe", "拳击" },
    { "Chess", "Ajedrez", "Échecs", "国际象棋" },
    { "Boat races", "Regatas", "Régates", "赛艇" },
    { "Bodybuilding", "Culturismo", "Bodybuilding", "健美" },
    { "Skateboarding", "Skateboarding", "Skateboard", "滑板" },
    { "Cycling", "Ciclismo", "Cyclisme", "自行车" },
    { "Moto GP", "Moto GP", "Grand Prix Moto", "Moto GP" },
    { "Racing cars", "Automovilismo", "Courses de voitures", "赛车" },
    { "American football", "Fútbol americano", "Football américain", "美式橄榄球" },
    { "Tennis", "Tenis", "Tennis", "网球" },
    { "Releases", "Estrenos", "Sorties", "发表" },
    { "Releases", "Lanzamientos", "Sorties", "发表" },
    { "Books", "Libros", "Livres", "书籍" },
    { "Documents", "Documentos", "Documents", "文件" },
    { "Deaths", "Fallecimientos", "Décès", "离世" },
    { "Weddings", "Bodas", "Mariages", "结婚" },
    { "Divorces", "Divorcios", "Divorces", "离婚" },
    { "Births", "Nacimientos", "Naissances", "诞生" },
    { "Fortune", "Fortunas", "Fortune", "财富" },
    { "Magazine cover", "Portada de revista", "Couvertures de magazines", "杂志封面" },
    { "Music", "Música", "Musique", "音乐" },
    { "Painting", "Pintura", "Peinture", "绘画" },
    { "Sculpture", "Escultura", "Sculpture", "雕塑" },
    { "Architecture", "Arquitectura", "Architecture", "建筑" },
    { "Comic", "Cómic", "BD", "漫画" },
    { "Civil engineering", "Ingeniería civil", "Ingénierie civile", "土木工程" },
    { "Nobel Prize", "Premio Nobel", "Prix Nobel", "诺贝尔奖" },
    { "Academy Awards", "Premio Óscar", "Academy Awards", "奥斯卡奖" },
    { "Razzie Awards", "Premio Razzie", "Razzie Awards", "金酸梅奖" },
    { "World War I", "1ª Guerra Mundial", "Première Guerre mondiale", "一战" },
    { "World War II", "2ª Guerra Mundial", "Seconde Guerre mondiale", "二战" },
    { "American War of Independence", "Guerra de Independencia de los EE. UU.",
      "Guerre d’indépendance américaine", "美国独立战争" },
    { "American Civil War", "Guerra civil estadounidense", "Guerre civile américaine", "南北战争" },
    { "Battles", "Batallas", "Batailles", "战役" },
    { "Cold War", "Guerra Fría", "Guerre froide", "冷战" },
    { "Vietnam War", "Guerra de Vietnam", "Guerre du Vietnam", "越南战争" },
    { "Gulf War I", "Primera Guerra del Golfo", "Première Guerre du Golfe", "第一次海湾战争" },
    { "French Revolution", "Revolución francesa", "Révolution française", "法国大革命" },
    { "Catastrophes", "Catástrofes", "Catastrophes", "灾难" },
    { "Inventions", "Inventos", "Inventions", "发明" },
    { "Discoveries", "Descubrimientos", "Découvertes", "发现" },
    { "Space", "Espacio", "Espace", "太空" },
    { "Presentations", "Presentaciones", "Présentations", "发布会" },
    { "Foundation", "Fundación", "Fondation", "创立" },
    { "Airlines", "Aerolíneas", "Compagnies aériennes", "航空公司" },
    { "Computer science", "Informática", "Informatique", "计算机科学" },
    { "Apps", "Apps", "Applications", "应用程序" },
    { "Spain", "España", "Espagne", "西班牙" },
    { "Cuba", "Cuba", "Cuba", "古巴" },
    { "France", "Francia", "France", "法国" },
    { "USA", "EE. UU.", "USA", "美国" },
    { "Social work", "Trabajo social", "Travail social", "社会工作" },
    { "Politics", "Política", "Politique", "政治" },
} };

// Gives a name to the last field of an entry, which GetAppSpecificText reads as wrapChinese. It
// has an effect only when the language is Simplified Chinese: the text then goes through
// FormatChineseOrJapaneseText with the card's characters per line. The other three languages of a
// marked entry come back as stored. The marked entries are TutorialFinished, TutorialInitialCard,
// TutorialPermanent and TutorialPlace; entries that leave the field out, such as TutorialMaximize,
// are not broken into lines even in Chinese.
constexpr bool WRAP = true;

// Sorted by key. The French "Correct !" keeps the no-break space French
// typography puts before an exclamation mark.
constexpr AppTextEntry APP_TEXTS[] = {
    { "AboutThanks",
      { "", "", "Merci à toutes les personnes qui ont contribué à la traduction française.",
        "感谢所有为中文翻译做出贡献的朋友。" } },
    { "AddUserCardButton", { "Add card", "Añadir carta", "Ajouter une carte", "添加卡片" } },
    { "AppName", { "Halcyra", "Halcyra", "Halcyra", "Halcyra" } },
    { "CardDescription", { "Description", "Descripción", "Description", "描述" } },
    { "CardDescriptionPlaceholder",
      { "Type a description", "Escribe una descripción", "Saisissez une description", "输入描述" } },
    { "CardHint", { "Subcategory", "Subcategoría", "Sous-catégorie", "子类别" } },
    { "CardHintPlaceholder",
      { "Type a subcategory", "Escribe una subcategoría", "Saisissez une sous-catégorie", "输入子类别" } },
    { "CardIcon", { "Icon", "Icono", "Icône", "图标" } },
    { "CardIconOverlayTitle", { "Select icon", "Selecciona icono", "Choisissez une icône", "选择图标" } },
    { "CardYear", { "Year", "Año", "Année", "年份" } },
    { "CardYearPlaceholder", { "Type a year", "Escribe un año", "Saisissez une année", "输入年份" } },
    { "CategoriesNotEnoughCards",
      { "There are not enough cards to start the game", "No hay cartas suficientes para comenzar la partida",
        "Il n’y a pas assez de cartes pour commencer la partie", "卡片数量不足，无法开始游戏" } },
    { "CategoriesTitle", { "Categories", "Categorías", "Catégories", "类别" } },
    { "FinalGameScore", { "Final score", "Puntuación final", "Score final", "最终得分" } },
    { "GameChangeTurnDesc",
      { "Next turn. Give the device to", "Cambio de turno. Pásale el dispositivo a",
        "Tour suivant. Passez l’appareil à", "下一回合。请把设备交给" } },
    { "GameCurrentScore", { "Current score", "Puntuación actual", "Score actuel", "当前得分" } },
    { "GameExit", { "Go to start screen", "Salir al inicio", "Retour à l’écran d’accueil", "返回开始界面" } },
    { "GameFirstTurnDesc", { "First turn.", "Primer turno. Debe jugar", "Premier tour.", "第一回合，先开始的玩家是" } },
    { "GameFirstTurnDescEnd", { "starts playing", "", "commence", "" } },
    { "GameHiScore", { "High score", "Puntuación máxima", "Meilleur score", "最高分" } },
    { "GameInfoNew", { "More recent", "Más reciente", "Plus récent", "较新" } },
    { "GameInfoOld", { "Older", "Más antiguo", "Plus ancien", "较早" } },
    { "GameInitialCard", { "Initial card", "Carta inicial", "Carte initiale", "起始卡片" } },
    { "GameLeave", { "Leave the match", "Abandonar la partida", "Quitter la partie", "离开比赛" } },
    { "GameLeaveConfirm",
      { "Leave this match? Its scores will be lost.", "¿Abandonar esta partida? Se perderán sus puntuaciones.",
        "Quitter cette partie ? Ses scores seront perdus.", "要离开这场比赛吗？比分将会丢失。" } },
    { "GameMatchOver", { "Match over", "Partida terminada", "Partie terminée", "比赛结束" } },
    { "GameMisses", { "Missed cards: touch one to see where it belongs", "Cartas falladas: toca una para ver dónde iba",
                      "Cartes manquées : touchez-en une pour voir sa place", "放错的卡片：触碰一张查看正确位置" } },
    { "GameNew", { "New game", "Nueva partida", "Nouvelle partie", "新游戏" } },
    { "GamePaused", { "Game paused", "Partida en pausa", "Partie en pause", "游戏暂停" } },
    { "GameResultCorrect", { "Correct!", "¡Correcto!", "Correct\u00A0!", "正确！" } },
    { "GameResultInCorrect", { "Incorrect", "Incorrecto", "Incorrect", "错误" } },
    { "GameResume", { "Resume", "Reanudar", "Reprendre", "继续游戏" } },
    { "GameScore", { "Current score", "Puntuación actual", "Score actuel", "当前得分" } },
    { "GameSoloMode", { "Solo mode", "Modo solitario", "Mode solo", "单人模式" } },
    { "GameStay", { "Keep playing", "Seguir jugando", "Continuer à jouer", "继续比赛" } },
    { "GameTutorial", { "Tutorial", "Tutorial", "Tutoriel", "教程" } },
    // {0} is the winner, or the winners joined by GameWinnerJoin and GameWinnerLast.
    { "GameWinnerJoin", { ", ", ", ", ", ", "、" } },
    { "GameWinnerLast", { " and ", " y ", " et ", "和" } },
    { "GameWinnerMany", { "{0} win!", "¡Ganan {0}!", "{0} gagnent\u00A0!", "{0}共同获胜！" } },
    { "GameWinnerOne", { "{0} wins!", "¡Gana {0}!", "{0} gagne\u00A0!", "{0}获胜！" } },
    { "NumberOfRoundsDesc", { "Number of rounds", "Número de rondas", "Nombre de manches", "回合数" } },
    { "PlayerColor", { "Color", "Color", "Couleur", "颜色" } },
    { "PlayerName", { "Name", "Nombre", "Nom", "名字" } },
    { "PlayerNamePlaceholder", { "Type a name", "Escribe un nombre", "Saisissez un nom", "输入名字" } },
    { "PlayerStandIn", { "Player {0}", "Jugador {0}", "Joueur {0}", "玩家{0}" } },
    { "PlayersAdd", { "Add player", "Añadir jugador", "Ajouter un joueur", "添加玩家" } },
    { "PlayersNeedTwo",
      { "Add at least two players to play", "Añade al menos dos jugadores para jugar",
        "Ajoutez au moins deux joueurs pour jouer", "至少添加两名玩家才能开始" } },
    { "PlayersTitle", { "Players", "Jugadores", "Joueurs", "玩家" } },
    { "RoundNumber", { "Round", "Ronda", "Manche", "回合" } },
    { "StartMultiplayer",
      { "Multiplayer (local)", "Varios jugadores (local)", "Multijoueur (local)", "多人游戏（本地）" } },
    { "StartSinglePlayer", { "Single player", "Un jugador", "Un joueur", "单人游戏" } },
    { "StartTutorial", { "Tutorial", "Tutorial", "Tutoriel", "教程" } },
    { "TutorialCorrect",
      { "Now, touch the bottom spot and see what happens", "Ahora toca el círculo inferior y mira lo que pasa",
        "Maintenant, appuyez sur l’emplacement du bas et regardez ce qui se passe",
        "现在请触碰底部的圆圈，看看会发生什么" } },
    { "TutorialFinished",
      { "You have finished the tutorial. Now you can play a real match",
        "Has terminado el tutorial. Ahora puedes jugar una partida real",
        "Vous avez complété le tutoriel. Vous pouvez maintenant lancer une partie réelle. ",
        "你已经完成了教程。现在你可以正式开始游戏了。" },
      WRAP },
    { "TutorialFirstCard",
      { "This is your first card. When you touch it, it will minimize",
        "Esta es tu 1ª carta. Cuando la toques se minimizará",
        "Voici votre première carte. Appuyez dessus pour la réduire",
        "这是你的第一张卡片。触碰它，它就会缩小" } },
    { "TutorialIncorrect",
      { "The card was placed incorrectly and it will be lost",
        "La posición de esta carta es incorrecta y será descartada",
        "La carte a été mal placée, elle sera perdue", "卡片放置错误，它将被弃掉" } },
    { "TutorialInitialCard",
      { "This is the initial card. When you touch it, it will be placed in your timeline",
        "Esta es la carta inicial. Cuando la toques se colocará en la línea temporal",
        "Voici la carte initiale. Appuyez dessus, elle se place sur votre chronologie.",
        "这张是起始卡片。当你触碰它，它将被放进你的时间线中" },
      WRAP },
    { "TutorialMaximize",
      { "You can maximize the card again to see it in detail. Please, touch it",
        "Puedes maximizar la carta de nuevo para verla en detalle. Por favor, tócala",
        "Vous pouvez agrandir à nouveau la carte pour la voir en détail. Appuyez dessus",
        "你可以再次放大卡片查看详情。请触碰它" } },
    { "TutorialMinimize",
      { "Now you can minimize it again. Please, touch it", "Ahora puedes minimizarla de nuevo. Por favor, tócala",
        "Vous pouvez maintenant la réduire à nouveau. Appuyez dessus", "现在你可以再次缩小它。请触碰它" } },
    { "TutorialPermanent",
      { "The card was placed correctly and it will be placed permanently. Touch to finish",
        "La posición de esta carta es correcta y se quedará ahí permanentemente. Toca para finalizar",
        "La carte a été placée correctement et y restera en permanence. Appuyez pour terminer.",
        "被正确放置的卡片将永久保留。点击屏幕结束教程" },
      WRAP },
    { "TutorialPlace",
      { "Place the card chronologically in one of the spots. Touch the top circle and see what happens",
        "Coloca la carta en orden cronológico. Toca el círculo superior y mira lo que pasa",
        "Placez la carte chronologiquement sur un des emplacements. Appuyez sur le cercle du haut pour voir ce "
        "qui se passe.",
        "将卡片以时间顺序置于节点。请触碰顶部圆圈，试试看" },
      WRAP },
    { "TutorialPlay", { "Play real match", "Jugar partida real", "Jouer une vraie partie", "开始正式游戏" } },
    { "TutorialRepeat", { "Replay tutorial", "Repetir tutorial", "Revoir le tutoriel", "重玩教程" } },
    { "TutorialSecondCard",
      { "This is your second card. Please touch it to minimize",
        "Esta es tu 2ª carta. Por favor, tócala para minimizarla",
        "Voici votre deuxième carte. Appuyez dessus pour la réduire", "这是你的第二张卡片。请触碰它将其缩小" } },
    { "UserCardListTitle", { "User cards", "Tarjetas de usuario", "Cartes d’utilisateur", "用户卡片" } },
    { "UserCardTitle", { "User card", "Tarjeta de usuario", "Carte d’utilisateur", "用户卡片" } },
};

// The lookup is a binary search, so a key out of order would silently vanish.
static_assert(std::is_sorted(std::begin(APP_TEXTS), std::end(APP_TEXTS),
                             [](const AppTextEntry& a, const AppTextEntry& b) { return a.key < b.key; }),
              "the interface texts must stay sorted by key");

}

// The number of rows is part of the span's type, so a caller can check an index against it at no
// cost and without a separate count. The span does not own the rows: they are constants that live
// as long as the program, so it may be kept or copied freely. Rows are found by the numeric value
// of Category::Id, for example 4 for "Sport", and reordering the enumerators without the table
// would give categories each other's names.
std::span<const AppTextRow, Category::COUNT> GetCategoryNameRows()
{
    // The array converts to a span of the same fixed length. Were the two lengths to differ, this
    // line would not compile, so the count in the return type can be relied on.
    return CATEGORY_NAMES;
}

// Takes the same index as GetCategoryNameRows, so one identifier yields a matching pair: 5 gives
// the name "War and peace" and the description "Important events related to wars and politics".
// The two lengths agree because both use Category::COUNT.
std::span<const AppTextRow, Category::COUNT> GetCategoryDescriptionRows()
{
    // Hands out a view of the constant table, so nothing is copied until TextOfIndex builds a
    // string from the chosen column.
    return CATEGORY_DESCRIPTIONS;
}

// Rows are found by the numeric value of Subcategory::Id, from 0 for "Formula One" to 57 for
// "Politics". The text itself does not identify a subcategory: rows 15 and 16 both read "Releases"
// in English, "Sorties" in French and "发表" in Chinese, and only the Spanish tells "Estrenos" from
// "Lanzamientos". Code that has to tell subcategories apart must compare identifiers, not names.
std::span<const AppTextRow, Subcategory::COUNT> GetSubcategoryNameRows()
{
    // A row inserted in the middle moves every later one up by one index, so the enumerators have
    // to move with it. Putting "Rugby" before "Tennis" would make index 14 the new name and push
    // "Tennis" to 15.
    return SUBCATEGORY_NAMES;
}

// The entries come in ascending byte order of their keys, and the lookup depends on it. Capitals
// sort before small letters, so "PlayerStandIn" stands before "PlayersAdd" ('S' is 83, 's' is
// 115), and a key that begins another comes first, as "CardHint" does before
// "CardHintPlaceholder". Keys must also be unique: the sort check accepts equal neighbours, but
// the search stops at the first of them and the second would never be read.
std::span<const AppTextEntry> GetAppTextEntries()
{
    // The span takes its length from the array, so a new entry needs no count changed. Texts go
    // out as patterns, with {0} still in them for the caller to fill. Three winners Ana, Ben and
    // Eva are joined with ", " and then " and ", so GameWinnerMany reads "Ana, Ben and Eva win!"
    // in English; the blanks inside those joining texts are part of the result and must stay. A
    // translation has to keep its {0}, though it may move it, as the Spanish "¡Ganan {0}!" does.
    return APP_TEXTS;
}
