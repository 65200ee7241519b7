// The framework's interface texts: the keys with their English texts, and the
// own texts of the other languages. A language that lacks a key shows English.
#include "framework/text/TextTable.h"

#include <array>

namespace {

// Holds the English texts with their kinds, three translations and the consent sentences as
// constant tables, and hands them out as spans. TextProvider merges the definitions and the
// translations into one hashed table when a text is first asked for, but reads the consent
// sentences each time it composes the consent text. The tables have static storage, so pointers
// and views into them stay good for the whole run. A definition alone decides how its key is
// treated in every language; a translation row brings only the words. A build with
// HALCYRA_ENGLISH_TEXTS_ONLY set hands out no translations from here, yet still has all the
// consent sentences.
constexpr TextKind PLAIN = TextKind::Plain;
// A text with placeholders needs this kind in its definition, because TextIn expands by kind and
// not by looking for braces: "Add new sound{SoundFormats}" becomes "Add new sound (mp3, wav, ogg)"
// only because its key is marked so. Under a plain key the braces would be shown as they stand, in
// the translations too. The values of a definition go by position, so an entry that sets the
// Japanese line breaking flag behind the kind must write the kind as well, even when it is PLAIN,
// as FeedbackContactDesc does.
constexpr TextKind TEMPLATE = TextKind::Template;

// Placeholders of the templates (filled in by TextProvider at every call):
// {AppName} the game's name, {StoreName}, {AppEmail} the contact address text,
// {ContactAddress} the contact address setting, {Version}, {Year},
// {CopyrightHolder}, {ApacheWarranty} the licence's "AS IS" sentence,
// {AdProviderName}, {AdProvidersUrl} and {GpgsPrivacyUrl} (texts of those keys),
// {AdProvidersAddress} and {GpgsPrivacyAddress} (the settings),
// {PartnersCanChange} the can-change sentence when the system lets the user
// change the consent, {CanChangeStart} the same followed by a blank (none in
// Chinese or Japanese),
// {SoundFormats}, and {link:...} which shows its content as a link.
constexpr TextKeyDefinition KEYS[] = {
    // General texts.
    { "SettingsTitle", "Settings" },
    { "SettingsLanguage", "Language" },
    { "SettingsReduceMotion", "Reduce motion" },
    { "AboutTitle", "About" },
    { "Yes", "Yes" },
    { "No", "No" },
    { "Share", "Share" },
    { "ErrorBadFormat", "Invalid format" },
    { "ColorStock", "Standard" },
    { "ColorUser", "User" },
    { "SoundStock", "Standard" },
    { "SoundUser", "User" },
    { "IosToastTitle", "Information" },
    { "PreferencesNotSaving", "Your changes are not being saved" },
    { "PreferencesSavingAgain", "Your changes are being saved again" },
    { "FeedbackContact", "Send email" },
    { "FeedbackContactDesc",
      "We would like to improve. Would you like to help us by sending us an email with your comments? The button "
      "opens your mail program.",
      PLAIN, true },
    { "FeedbackRate", "Rate" },
    { "LogCopiedToClipboard", "The debug information has been copied to the clipboard" },
    { "AboutThisAppUses", "This app uses:" },
    { "AboutViewDetails", "(view details)" },
    { "AboutContentOpenSans", "· Open Sans font" },
    { "AboutContentSarabun", "· Sarabun font" },
    { "AboutContentRoboto", "· Roboto font" },
    { "AboutContentHmsPlugin", "· Huawei Mobile Services Plugin" },
    { "StoreName", "{StoreName}", TEMPLATE },
    { "SoundUserAdd", "Add new sound{SoundFormats}", TEMPLATE },
    { "FeedbackRateDesc",
      "Rate the app in {StoreName}, which opens in your browser: it helps us improve it and reach more people.",
      TEMPLATE, true },
    // What the player is told when the system has nothing to open a link with.
    { "FeedbackRateFailed", "No web browser could open the {StoreName} page", TEMPLATE },
    { "FeedbackContactFailed", "No mail program could open a new message. Write to us at {AppEmail}", TEMPLATE },
    { "AppFeedbackSubject", "About {AppName}", TEMPLATE },
    { "AppEmail", "{ContactAddress}", TEMPLATE },
    { "AboutHelpUs", "Found a bug? Please help us fix it at\n{AppEmail}", TEMPLATE },
    { "CopyLogToClipboard",
      "Touch {link:here} to copy debug information to the clipboard. If you want, you can send us this information "
      "to help if you have a problem with the app",
      TEMPLATE },
    { "AboutWarranty", "{ApacheWarranty}", TEMPLATE },
    { "AboutConflict", "" },
    { "AboutCopyright", "{AppName} {Version}\n© {Year} {CopyrightHolder}", TEMPLATE },
    // The feedback screen's main text and the opening of the share text, which
    // the feedback screen and the share request of every game ask for.
    { "FeedbackDesc",
      "Do you enjoy {AppName}? Rate it in {StoreName} or write to us: your opinion helps us make it better.",
      TEMPLATE },
    { "ShareApp", "I'm playing {AppName}! ", TEMPLATE },
    { "SharePictureSaved", "Picture saved. Its place and the text to share are on the clipboard:" },
    // Where the device keeps no files (the browser), what became of a shared picture.
    { "SharePictureShared", "Picture shared" },
    { "SharePictureDownloaded", "Picture downloaded" },
    { "SharePictureDownloadedCopied", "Picture downloaded, share text copied" },
    { "SharePictureFailed", "The picture could not be shared" },

    // Consent and privacy texts.
    { "AboutAds",
      "Advertisements from third party ad networks will occasionally be displayed. The advertisers may collect data "
      "about your mobile device and how you use the app in order to serve ads. Examples of data that may be "
      "collected can include: IP addresses, identifiers associated with your mobile device or applications on the "
      "device." },
    { "AboutInfoGdprConsent", "", TextKind::GdprConsent },
    { "AboutPrivacy", "The privacy policies of our third party partners can be read at:" },
    { "AboutPrivacyAds", "{AdProviderName}: {link:{AdProvidersUrl}}", TEMPLATE },
    { "AboutPrivacyAdsActualUrl", "{AdProvidersAddress}", TEMPLATE },
    { "AboutGpgs",
      "GAMING SERVICES\nUsers can login with Google Gaming Services using Google Play Game Services to access "
      "leaderboards or achievements.For more information about the privacy policies of Google Play Services, please "
      "follow this link: {link:{GpgsPrivacyUrl}}",
      TEMPLATE },
    { "AboutGpgsActualUrl", "{GpgsPrivacyAddress}", TEMPLATE },
    { "AdProviderName", "AdMob" },
    { "AgreementAccept", "Accept" },
    { "AgreementAcceptNonPersonalized", "Accept non personalized Ads" },
    { "AgreementAcceptPersonalized", "Accept personalized Ads" },
    { "AgreementReject", "Reject" },
    { "ConsentPanelAcceptNonPersonalized", "No, I want to see ads that are less relevant" },
    { "ConsentPanelAcceptPersonalized", "Yes, I want to see relevant ads" },
    { "ConsentPanelCanChangeChoice",
      "{CanChangeStart}Our partners will collect data and use a unique identifier on your device to show you ads.",
      TEMPLATE },
    { "ConsentPanelCanTailorAds", "Can we use your data to tailor ads for you?" },
    { "ConsentPanelDiscoverPartners", "Learn how {AppName} and our partners collect and use data.", TEMPLATE },
    { "ConsentPanelNonPersonalizedAccept", "Agree" },
    { "ConsentPanelNonPersonalizedBack", "Back" },
    { "ConsentPanelNonPersonalizedDataUsage", "How {AppName} uses your data.", TEMPLATE },
    { "ConsentPanelNonPersonalizedUniqueIdentifier",
      "We’ll partner with Google and use a unique identifier on your device to respect your data usage choice. "
      "{PartnersCanChange}",
      TEMPLATE },
    { "ConsentPanelPartnersBack", "Back" },
    { "ConsentPanelPartnersCanChange", "You can change your choice for {AppName} at any time under Settings › About.",
      TEMPLATE },
    { "ConsentPanelPartnersCheckAdproviderList", "Learn how our partners collect and use data." },
    { "ConsentPanelPartnersDataUsage", "How {AppName} uses your data.", TEMPLATE },
    { "ConsentPanelWeCare", "We care about your privacy and data security. We keep this app free by showing ads." },
};

// --- The game's languages ---

constexpr TextRow SPANISH[] = {
    { "SettingsTitle", "Configuración" },
    { "SettingsLanguage", "Idioma" },
    { "SettingsReduceMotion", "Reducir el movimiento" },
    { "AboutTitle", "Acerca de" },
    { "Yes", "Sí" },
    { "No", "No" },
    { "Share", "Compartir" },
    { "ErrorBadFormat", "Formato incorrecto" },
    { "ColorStock", "Estándar" },
    { "ColorUser", "Usuario" },
    { "SoundStock", "Estándar" },
    { "SoundUser", "Usuario" },
    { "IosToastTitle", "Información" },
    { "PreferencesNotSaving", "Tus cambios no se están guardando" },
    { "PreferencesSavingAgain", "Tus cambios vuelven a guardarse" },
    { "FeedbackContact", "Enviar email" },
    { "FeedbackContactDesc",
      "Nos gustaría mejorar. ¿Te apetece ayudarnos enviándonos un email con tus comentarios? El botón abre tu "
      "programa de correo." },
    { "FeedbackRate", "Valorar" },
    { "LogCopiedToClipboard", "La información de depuración ha sido copiada al portapapeles" },
    { "AboutThisAppUses", "Esta aplicación usa:" },
    { "AboutViewDetails", "(ver detalles)" },
    { "AboutContentOpenSans", "· Fuente Open Sans" },
    { "AboutContentSarabun", "· Fuente Sarabun" },
    { "AboutContentRoboto", "· Fuente Roboto" },
    { "AboutContentHmsPlugin", "· Complemento Huawei Mobile Services" },
    { "SoundUserAdd", "Añadir nuevo sonido{SoundFormats}" },
    { "FeedbackRateDesc",
      "Valóranos en {StoreName}, que se abre en tu navegador: nos ayuda a mejorar la app y a llegar a más gente." },
    { "FeedbackRateFailed", "Ningún navegador ha podido abrir la página de {StoreName}" },
    { "FeedbackContactFailed", "Ningún programa de correo ha podido abrir un mensaje nuevo. Escríbenos a {AppEmail}" },
    { "AppFeedbackSubject", "Sobre {AppName}" },
    { "AboutHelpUs", "Si encuentras algún fallo, avísanos en {AppEmail}" },
    { "CopyLogToClipboard",
      "Pulsa {link:aquí} para copiar información de depuración al portapapeles. Si quieres puedes enviárnosla para "
      "ayudarnos si tienes problemas con la app" },
    { "AboutWarranty",
      "A menos que lo exija la legislación aplicable o se acuerde por escrito, el software distribuido bajo la "
      "Licencia se distribuye \"TAL CUAL\", SIN GARANTÍAS NI CONDICIONES DE NINGÚN TIPO, ni expresas ni implícitas." },
    { "AboutConflict", "En caso de discrepancia prevalecerán los términos redactados en inglés." },
    { "FeedbackDesc", "¿Te gusta {AppName}? Valóralo en {StoreName} o escríbenos: tu opinión nos ayuda a mejorarlo." },
    { "ShareApp", "¡Estoy jugando a {AppName}! " },
    { "SharePictureSaved", "Imagen guardada. Su ubicación y el texto para compartir están en el portapapeles:" },
    { "SharePictureShared", "Imagen compartida" },
    { "SharePictureDownloaded", "Imagen descargada" },
    { "SharePictureDownloadedCopied", "Imagen descargada y texto copiado" },
    { "SharePictureFailed", "No se ha podido compartir la imagen" },
    { "AboutAds",
      "Ocasionalmente se mostrarán anuncios de redes publicitarias de terceros. Los anunciantes pueden recopilar "
      "datos sobre tu dispositivo móvil y sobre cómo usas la aplicación para mostrarte anuncios. Algunos ejemplos de "
      "datos que pueden recopilarse son: direcciones IP e identificadores asociados a tu dispositivo móvil o a las "
      "aplicaciones del dispositivo." },
    { "AboutPrivacy", "Las políticas de privacidad de nuestros socios externos pueden consultarse en:" },
    { "AboutPrivacyAds", "{AdProviderName}: {link:{AdProvidersUrl}}" },
    { "AboutGpgs",
      "SERVICIOS DE JUEGOS\nLos usuarios pueden iniciar sesión con Google Play Juegos para acceder a clasificaciones "
      "o logros. Para más información sobre las políticas de privacidad de los servicios de Google Play, sigue este "
      "enlace: {link:{GpgsPrivacyUrl}}" },
    { "AgreementAccept", "Aceptar" },
    { "AgreementAcceptNonPersonalized", "Aceptar anuncios no personalizados" },
    { "AgreementAcceptPersonalized", "Aceptar anuncios personalizados" },
    { "AgreementReject", "Rechazar" },
    { "ConsentPanelAcceptNonPersonalized", "No, quiero ver anuncios menos relevantes" },
    { "ConsentPanelAcceptPersonalized", "Sí, quiero ver anuncios relevantes" },
    { "ConsentPanelCanChangeChoice",
      "{CanChangeStart}Nuestros socios recopilarán datos y usarán un identificador único en tu dispositivo para "
      "mostrarte anuncios." },
    { "ConsentPanelCanTailorAds", "¿Podemos usar tus datos para personalizar los anuncios?" },
    { "ConsentPanelDiscoverPartners", "Descubre cómo {AppName} y nuestros socios recopilan y usan los datos." },
    { "ConsentPanelNonPersonalizedAccept", "Aceptar" },
    { "ConsentPanelNonPersonalizedBack", "Volver" },
    { "ConsentPanelNonPersonalizedDataUsage", "Cómo usa {AppName} tus datos." },
    { "ConsentPanelNonPersonalizedUniqueIdentifier",
      "Colaboraremos con Google y usaremos un identificador único en tu dispositivo para respetar tu elección sobre "
      "el uso de los datos. {PartnersCanChange}" },
    { "ConsentPanelPartnersBack", "Volver" },
    { "ConsentPanelPartnersCanChange",
      "Puedes cambiar tu elección para {AppName} en cualquier momento en Configuración › Acerca de." },
    { "ConsentPanelPartnersCheckAdproviderList", "Descubre cómo recopilan y usan los datos nuestros socios." },
    { "ConsentPanelPartnersDataUsage", "Cómo usa {AppName} tus datos." },
    { "ConsentPanelWeCare",
      "Nos preocupan tu privacidad y la seguridad de tus datos. Mantenemos esta aplicación gratuita mostrando "
      "anuncios." },
};

constexpr TextRow FRENCH[] = {
    { "SettingsTitle", "Paramètres" },
    { "SettingsLanguage", "Langue" },
    { "SettingsReduceMotion", "Réduire les animations" },
    { "AboutTitle", "À propos" },
    { "Yes", "Oui" },
    { "No", "Non" },
    { "Share", "Partager" },
    { "ErrorBadFormat", "Format invalide" },
    { "ColorStock", "Standard" },
    { "ColorUser", "Utilisateur" },
    { "SoundStock", "Standard" },
    { "SoundUser", "Utilisateur" },
    { "IosToastTitle", "Information" },
    { "PreferencesNotSaving", "Vos modifications ne sont pas enregistrées" },
    { "PreferencesSavingAgain", "Vos modifications sont de nouveau enregistrées" },
    { "FeedbackContact", "Envoyer un e-mail" },
    { "FeedbackContactDesc",
      "Nous aimerions nous améliorer. Envoyez-nous vos commentaires par e-mail\u00A0: le bouton ouvre votre "
      "messagerie." },
    { "FeedbackRate", "Noter" },
    { "LogCopiedToClipboard", "Les informations de débogage ont été copiées dans le presse-papiers" },
    { "AboutThisAppUses", "Cette application utilise\u00A0:" },
    { "AboutViewDetails", "(voir les détails)" },
    { "AboutContentOpenSans", "· Police Open Sans" },
    { "AboutContentSarabun", "· Police Sarabun" },
    { "AboutContentRoboto", "· Police Roboto" },
    { "AboutContentHmsPlugin", "· Module Huawei Mobile Services" },
    { "SoundUserAdd", "Ajouter un nouveau son{SoundFormats}" },
    { "FeedbackRateDesc",
      "Notez l’appli sur {StoreName}, qui s’ouvre dans votre navigateur\u00A0: cela nous aide à l’améliorer et à "
      "toucher plus de monde." },
    { "FeedbackRateFailed", "Aucun navigateur n’a pu ouvrir la page {StoreName}" },
    { "FeedbackContactFailed", "Aucune messagerie n’a pu ouvrir un nouveau message. Écrivez-nous à {AppEmail}" },
    { "AppFeedbackSubject", "À propos de {AppName}" },
    { "AboutHelpUs", "Vous avez trouvé un bogue\u00A0? Aidez-nous à le corriger\u00A0:\n{AppEmail}" },
    { "CopyLogToClipboard",
      "Touchez {link:ici} pour copier les informations de débogage dans le presse-papiers. Si vous le souhaitez, "
      "vous pouvez nous les envoyer pour nous aider en cas de problème avec l’appli" },
    { "AboutWarranty",
      "Sauf disposition légale contraire ou accord écrit, le logiciel distribué sous la Licence est distribué «\u00A0EN "
      "L’ÉTAT\u00A0», SANS GARANTIE NI CONDITION D’AUCUNE SORTE, expresse ou implicite." },
    { "AboutConflict", "En cas de divergence, les termes rédigés en anglais prévalent." },
    { "FeedbackDesc",
      "Vous aimez {AppName}\u00A0? Notez-le sur {StoreName} ou écrivez-nous\u00A0: votre avis nous aide à l’améliorer." },
    { "ShareApp", "Je joue à {AppName}\u00A0! " },
    { "SharePictureSaved", "Image enregistrée. Son emplacement et le texte à partager sont dans le presse-papiers\u00A0:" },
    { "SharePictureShared", "Image partagée" },
    { "SharePictureDownloaded", "Image téléchargée" },
    { "SharePictureDownloadedCopied", "Image téléchargée, texte copié" },
    { "SharePictureFailed", "L’image n’a pas pu être partagée" },
    { "AboutAds",
      "Des publicités de réseaux publicitaires tiers seront affichées de temps en temps. Les annonceurs peuvent "
      "collecter des données sur votre appareil mobile et sur votre utilisation de l’application afin de diffuser des "
      "publicités. Exemples de données pouvant être collectées\u00A0: adresses IP, identifiants associés à votre appareil "
      "mobile ou aux applications de l’appareil." },
    { "AboutPrivacy", "Les politiques de confidentialité de nos partenaires tiers sont consultables ici\u00A0:" },
    { "AboutPrivacyAds", "{AdProviderName}\u00A0: {link:{AdProvidersUrl}}" },
    { "AboutGpgs",
      "SERVICES DE JEUX\nLes utilisateurs peuvent se connecter avec Google Play Jeux pour accéder aux classements ou "
      "aux succès. Pour en savoir plus sur les politiques de confidentialité des services Google Play, suivez ce "
      "lien\u00A0: {link:{GpgsPrivacyUrl}}" },
    { "AgreementAccept", "Accepter" },
    { "AgreementAcceptNonPersonalized", "Accepter les annonces non personnalisées" },
    { "AgreementAcceptPersonalized", "Accepter les annonces personnalisées" },
    { "AgreementReject", "Refuser" },
    { "ConsentPanelAcceptNonPersonalized", "Non, je veux voir des annonces moins pertinentes" },
    { "ConsentPanelAcceptPersonalized", "Oui, je veux voir des annonces pertinentes" },
    { "ConsentPanelCanChangeChoice",
      "{CanChangeStart}Nos partenaires collecteront des données et utiliseront un identifiant unique sur votre "
      "appareil pour vous montrer des annonces." },
    { "ConsentPanelCanTailorAds", "Pouvons-nous utiliser vos données pour personnaliser les annonces\u00A0?" },
    { "ConsentPanelDiscoverPartners",
      "Découvrez comment {AppName} et nos partenaires collectent et utilisent les données." },
    { "ConsentPanelNonPersonalizedAccept", "J’accepte" },
    { "ConsentPanelNonPersonalizedBack", "Retour" },
    { "ConsentPanelNonPersonalizedDataUsage", "Comment {AppName} utilise vos données." },
    { "ConsentPanelNonPersonalizedUniqueIdentifier",
      "Nous collaborerons avec Google et utiliserons un identifiant unique sur votre appareil pour respecter votre "
      "choix d’utilisation des données. {PartnersCanChange}" },
    { "ConsentPanelPartnersBack", "Retour" },
    { "ConsentPanelPartnersCanChange",
      "Vous pouvez modifier votre choix pour {AppName} à tout moment dans Paramètres › À propos." },
    { "ConsentPanelPartnersCheckAdproviderList",
      "Découvrez comment nos partenaires collectent et utilisent les données." },
    { "ConsentPanelPartnersDataUsage", "Comment {AppName} utilise vos données." },
    { "ConsentPanelWeCare",
      "Nous nous soucions de votre vie privée et de la sécurité de vos données. Cette application reste gratuite "
      "grâce à la publicité." },
};

// Chinese sentences follow each other without a blank, and the rows rely on it: {CanChangeStart}
// stands directly before the next sentence, as in the other languages, and brings no blank of its
// own when the language counts as ideographic. {PartnersCanChange} brings none in any language, so
// its row here has no blank before it, while the English, Spanish and French rows do. Placeholders
// may move to where the grammar wants them, since Expand fills them in wherever they stand: the
// rating text has {StoreName} near its start, and AboutHelpUs puts {AppEmail} in the middle of the
// sentence.
constexpr TextRow SIMPLIFIED_CHINESE[] = {
    { "SettingsTitle", "设置" },
    { "SettingsLanguage", "语言" },
    { "SettingsReduceMotion", "减少动态效果" },
    { "AboutTitle", "关于" },
    { "Yes", "是" },
    { "No", "否" },
    { "Share", "分享" },
    { "ErrorBadFormat", "格式无效" },
    { "ColorStock", "标准" },
    { "ColorUser", "用户" },
    { "SoundStock", "标准" },
    { "SoundUser", "用户" },
    { "IosToastTitle", "提示" },
    { "PreferencesNotSaving", "你的更改暂时无法保存" },
    { "PreferencesSavingAgain", "你的更改已恢复保存" },
    { "FeedbackContact", "发送邮件" },
    { "FeedbackContactDesc", "我们渴望改进。你愿意发送邮件告诉我们你的想法吗？按钮会打开你的邮件程序。" },
    { "FeedbackRate", "评分" },
    { "LogCopiedToClipboard", "调试信息已复制到剪贴板" },
    { "AboutThisAppUses", "本应用程序使用：" },
    { "AboutViewDetails", "（查看详情）" },
    { "AboutContentOpenSans", "· Open Sans字体" },
    { "AboutContentSarabun", "· Sarabun字体" },
    { "AboutContentRoboto", "· Roboto字体" },
    { "AboutContentHmsPlugin", "· Huawei Mobile Services插件" },
    { "SoundUserAdd", "添加新声音{SoundFormats}" },
    { "FeedbackRateDesc", "在{StoreName}上为本应用评分（将在浏览器中打开）：这能帮助我们改进游戏，让更多人了解它。" },
    { "FeedbackRateFailed", "没有浏览器能打开{StoreName}页面" },
    { "FeedbackContactFailed", "没有邮件程序能新建邮件。请写信至{AppEmail}" },
    { "AppFeedbackSubject", "关于{AppName}" },
    { "AboutHelpUs", "发现了bug？请通过{AppEmail}邮件联系我们以帮助修复它。" },
    { "CopyLogToClipboard", "点击{link:此处}将调试信息复制到剪贴板。如有需要，你可以把这些信息发送给我们，以便我们帮你解决应用的问题" },
    { "AboutWarranty", "除非适用法律要求或书面同意，根据本许可证分发的软件均按“原样”分发，不附带任何明示或暗示的担保或条件。" },
    { "AboutConflict", "如有歧义，以英文条款为准。" },
    { "FeedbackDesc", "喜欢{AppName}吗？欢迎在{StoreName}上为它评分或给我们写信，你的意见能帮助我们改进。" },
    { "ShareApp", "我正在玩{AppName}！" },
    { "SharePictureSaved", "图片已保存。它的位置和分享文字已复制到剪贴板：" },
    { "SharePictureShared", "图片已分享" },
    { "SharePictureDownloaded", "图片已下载" },
    { "SharePictureDownloadedCopied", "图片已下载，分享文字已复制" },
    { "SharePictureFailed", "无法分享图片" },
    { "AboutAds",
      "本应用会不时显示第三方广告网络的广告。广告商可能会收集有关你的移动设备以及你如何使用本应用的数据，以便投放广告。"
      "可能收集的数据包括：IP地址、与你的移动设备或设备上的应用相关的标识符。" },
    { "AboutPrivacy", "我们的第三方合作伙伴的隐私政策请见：" },
    { "AboutPrivacyAds", "{AdProviderName}：{link:{AdProvidersUrl}}" },
    { "AboutGpgs",
      "游戏服务\n用户可以通过Google Play游戏服务登录，以使用排行榜或成就。"
      "有关Google Play服务隐私政策的更多信息，请访问此链接：{link:{GpgsPrivacyUrl}}" },
    { "AgreementAccept", "接受" },
    { "AgreementAcceptNonPersonalized", "接受非个性化广告" },
    { "AgreementAcceptPersonalized", "接受个性化广告" },
    { "AgreementReject", "拒绝" },
    { "ConsentPanelAcceptNonPersonalized", "不，我希望看到相关性较低的广告" },
    { "ConsentPanelAcceptPersonalized", "是的，我希望看到相关的广告" },
    { "ConsentPanelCanChangeChoice", "{CanChangeStart}我们的合作伙伴将收集数据，并使用你设备上的唯一标识符向你展示广告。" },
    { "ConsentPanelCanTailorAds", "我们可以使用你的数据为你定制广告吗？" },
    { "ConsentPanelDiscoverPartners", "了解{AppName}和我们的合作伙伴如何收集和使用数据。" },
    { "ConsentPanelNonPersonalizedAccept", "同意" },
    { "ConsentPanelNonPersonalizedBack", "返回" },
    { "ConsentPanelNonPersonalizedDataUsage", "{AppName}如何使用你的数据。" },
    { "ConsentPanelNonPersonalizedUniqueIdentifier",
      "我们将与Google合作，并使用你设备上的唯一标识符来尊重你对数据使用的选择。{PartnersCanChange}" },
    { "ConsentPanelPartnersBack", "返回" },
    { "ConsentPanelPartnersCanChange", "你可以随时在“设置 › 关于”中更改对{AppName}的选择。" },
    { "ConsentPanelPartnersCheckAdproviderList", "了解我们的合作伙伴如何收集和使用数据。" },
    { "ConsentPanelPartnersDataUsage", "{AppName}如何使用你的数据。" },
    { "ConsentPanelWeCare", "我们重视你的隐私和数据安全。我们通过展示广告让本应用保持免费。" },
};

// English must stay first, because ConsentTextsOf takes the first entry for a language that is not
// listed: Korean, for example, gets the English sentences. Each entry holds the language, the
// sentences for personalized ads, for non personalized ads and for no consent, and last the one on
// changing the choice. The first two end in a colon because the date is appended directly to them.
// Only the last goes through Expand, so {link:...} works there, while braces in the other three
// would be shown as they stand. AddOwnTexts does not reach this table, so a text pack cannot
// change these sentences.
constexpr GdprConsentTexts GDPR_CONSENT_TEXTS[] = {
    { VestrelLanguage::English, "You have agreed to Personalized Ads: ", "You have agreed to Non personalized Ads: ",
      "You have not agreed to Ads.",
      "Touch {link:here} to change Ads consent. The changes will take place next time you start the app" },
    { VestrelLanguage::Spanish, "Has aceptado anuncios personalizados: ", "Has aceptado anuncios no personalizados: ",
      "No has aceptado los anuncios.",
      "Pulsa {link:aquí} para cambiar el consentimiento de anuncios. Los cambios se aplicarán la próxima vez que "
      "inicies la app" },
    { VestrelLanguage::French, "Vous avez accepté les annonces personnalisées\u00A0: ",
      "Vous avez accepté les annonces non personnalisées\u00A0: ", "Vous n’avez pas accepté les annonces.",
      "Appuyez {link:ici} pour modifier votre consentement aux annonces. Les changements prendront effet au prochain "
      "démarrage de l’appli" },
    { VestrelLanguage::SimplifiedChinese, "你已同意个性化广告：", "你已同意非个性化广告：", "你尚未同意广告。",
      "点击{link:此处}更改广告许可。更改将在下次启动应用时生效" },
    { VestrelLanguage::German, "Du hast personalisierter Werbung zugestimmt: ", "Du hast nicht personalisierter Werbung zugestimmt: ", "Du hast der Werbung nicht zugestimmt.",
      "Tippe {link:hier}, um deine Zustimmung zur Werbung zu ändern. Die Änderung gilt ab dem nächsten Start der App" },
    { VestrelLanguage::Italian, "Hai accettato gli annunci personalizzati: ", "Hai accettato gli annunci non personalizzati: ", "Non hai accettato gli annunci.",
      "Tocca {link:qui} per cambiare il consenso agli annunci. Le modifiche avranno effetto al prossimo avvio dell’app" },
    { VestrelLanguage::Portuguese, "Você aceitou anúncios personalizados: ", "Você aceitou anúncios não personalizados: ", "Você não aceitou os anúncios.",
      "Toque {link:aqui} para mudar o consentimento de anúncios. As mudanças valerão na próxima vez que você abrir o aplicativo" },
    { VestrelLanguage::Japanese, "パーソナライズされた広告に同意しています：", "パーソナライズされていない広告に同意しています：", "広告に同意していません。",
      "{link:ここ}をタップすると広告の同意を変更できます。変更は次回アプリを起動したときに反映されます" },
};

// Pairs each language with its rows; the language value picks the slot that the rows fill in each
// key's entry. A new translation needs a line here, and its consent sentences need a separate
// entry in the table above. List a language's key only once across this table and the one from
// GetOtherLanguageTexts, or the duplicate assert fires while the lookup table is built. English
// does not belong here: its words come from the definitions, and a row for it would take
// precedence over them. The attribute prevents a warning about an unused constant in the
// English-only build, where the function below does not refer to the table.
[[maybe_unused]] constexpr LanguageTexts GAME_LANGUAGE_TEXTS[] = {
    { VestrelLanguage::Spanish, SPANISH },
    { VestrelLanguage::French, FRENCH },
    { VestrelLanguage::SimplifiedChinese, SIMPLIFIED_CHINESE },
};

}

// TextProvider keeps the address of each definition in its lookup table, so the span has to view
// the static array itself; definitions copied into a temporary container would leave those
// addresses dangling. The order of the entries does not matter for a lookup, which goes by key, so
// they can be grouped by subject. Keys must be unique: a second definition of a key trips an
// assert when the table is built, and with asserts compiled out the first one stays in force.
// HasFrameworkText and AddOwnTexts know a key only if it is listed here.
std::span<const TextKeyDefinition> GetTextKeyDefinitions()
{
    // The array converts to a span that takes its length from the array's type, so a new key needs
    // no count to be adjusted. TextProvider uses that length to reserve room in its hash table
    // before it inserts the entries.
    return KEYS;
}

// Read once, while TextProvider builds its table, so what it returns is settled for the run; later
// additions go through AddOwnTexts. Each row must use a key from KEYS: an undefined one trips an
// assert, or is skipped when asserts are compiled out. The choice between the branches is made by
// the preprocessor, and a macro that is not defined counts as 0 in #if, so a build that says
// nothing about it gets the translations.
std::span<const LanguageTexts> GetGameLanguageTexts()
{
#if HALCYRA_ENGLISH_TEXTS_ONLY
    // An empty span makes the loop in AddLanguageTexts run zero times, so this source sets no own
    // text for any language. The key "Yes" then reads "Yes" in Spanish too, unless another source
    // brings a row for it, such as a pack given to AddOwnTexts with "Sí". Until then HasOwnText
    // answers false for that key and language, which tells a caller that English is being shown.
    return {};
#else
    // Carries each listed language into the lookup table: for Spanish, the row "Yes" stores "Sí"
    // in the Spanish slot of that key and sets its flag, and TextIn then prefers it to the English
    // word. Only views of the words are stored, not copies, which works because the row arrays
    // last as long as the program.
    return GAME_LANGUAGE_TEXTS;
#endif
}

// Stands outside the preprocessor switch, so even the English-only build composes the consent text
// in each language of the table. These sentences have no keys of their own: they are reached
// through AboutInfoGdprConsent, whose kind sends TextIn to ComposeGdprConsent. That function picks
// the status sentence, adds the date when one is stored, and adds the sentence on changing the
// choice only when a change is allowed. The table is searched from the front each time, so if a
// language were listed twice the earlier entry would be used.
std::span<const GdprConsentTexts> GetGdprConsentTexts()
{
    // ConsentTextsOf returns a reference to one of these entries, and ComposeGdprConsent goes on
    // reading it after the span itself is gone. That works because the span only views the static
    // array; entries built inside this function would no longer exist by then. The table must keep
    // at least one entry, since the fallback calls front(), which is undefined on an empty span.
    return GDPR_CONSENT_TEXTS;
}
