<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>The battle log %1 cannot be read: %2.</source>
        <translation>Het slaglogboek %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The battle log %1 is damaged; it is shown as far as it could be read.</source>
        <translation>Het slaglogboek %1 is beschadigd; het wordt getoond voor zover het gelezen kon worden.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
</context>
<context>
    <name>StandingsWords</name>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Waardering</translation>
    </message>
    <message>
        <source>Clan</source>
        <translation>Clan</translation>
    </message>
    <message>
        <source>Battles</source>
        <translation>Veldslagen</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Aanvaller</translation>
    </message>
    <message>
        <source>Defender</source>
        <translation>Verdediger</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Vict. worth</source>
        <translation>Zeg. waarde</translation>
    </message>
    <message>
        <source>Battle score</source>
        <translation>Slagscore</translation>
    </message>
    <message>
        <source>War Belt score</source>
        <translation>War Belt-score</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Leden</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message>
        <source>Victorious</source>
        <translation>Zegevierend</translation>
    </message>
    <message>
        <source>Withdrew</source>
        <translation>Teruggetrokken</translation>
    </message>
    <message>
        <source>Routed</source>
        <translation>Gevlucht</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Gevangen</translation>
    </message>
    <message>
        <source>Dead</source>
        <translation>Dood</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Battle</source>
        <translation>Veldslag</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Kant</translation>
    </message>
    <message>
        <source>%1 log read</source>
        <translation>%1 logboek gelezen</translation>
    </message>
    <message>
        <source>%1 logs read</source>
        <translation>%1 logboeken gelezen</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>, %1 met waarschuwingen</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 mislukt</translation>
    </message>
    <message>
        <source>Stopped after %2 of %1 log: %3</source>
        <translation>Gestopt na %2 van %1 logboek: %3</translation>
    </message>
    <message>
        <source>Stopped after %2 of %1 logs: %3</source>
        <translation>Gestopt na %2 van %1 logboeken: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: mislukt: %2</translation>
    </message>
    <message>
        <source>%2: read with %1 warning</source>
        <translation>%2: gelezen met %1 waarschuwing</translation>
    </message>
    <message>
        <source>%2: read with %1 warnings</source>
        <translation>%2: gelezen met %1 waarschuwingen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>%2: %1 alias applied</source>
        <translation>%2: %1 alias toegepast</translation>
    </message>
    <message>
        <source>%2: %1 aliases applied</source>
        <translation>%2: %1 aliassen toegepast</translation>
    </message>
</context>
<context>
    <name>skald::startup::OpenSplash</name>
    <message>
        <source>Enter</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Skald</source>
        <translation>Skald</translation>
    </message>
    <message>
        <source>Battle Log Reader</source>
        <translation>Slaglogboeklezer</translation>
    </message>
    <message>
        <source>made by the Skald team</source>
        <translation>gemaakt door het Skald-team</translation>
    </message>
    <message>
        <source>version 0.2: 20-06-2003</source>
        <translation>version 0.2: 20-06-2003</translation>
    </message>
    <message>
        <source>The tool is designed for screens with a resolution of 1024x768 pixels or more.</source>
        <translation>Het programma is gemaakt voor schermen van 1024x768 pixels of meer.</translation>
    </message>
    <message>
        <source>Skald is free of charge and free software under the GNU GPL, version 3 or later.</source>
        <translation>Skald is gratis en vrije software onder de GNU GPL, versie 3 of later.</translation>
    </message>
</context>
<context>
    <name>skald::ui::AboutWindow</name>
    <message>
        <source>About Skald</source>
        <translation>Over Skald</translation>
    </message>
    <message>
        <source>Skald %1</source>
        <translation>Skald %1</translation>
    </message>
    <message>
        <source>Skald reads the battle logs a real-time battle game writes after each multiplayer battle and shows the battle summary, the army table of each player and the War Belt report, which it also puts on the clipboard.</source>
        <translation>Skald leest de slaglogboeken die een realtime gevechtsspel na elke slag met meerdere spelers schrijft, en toont het slagoverzicht, de legertabel van elke speler en het War Belt-verslag, dat het ook op het klembord zet.</translation>
    </message>
    <message>
        <source>Skald is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). Its artwork and the battle logs of its demo folder are under the Creative Commons licence CC BY-SA 4.0.</source>
        <translation>Skald is vrije software onder de GNU General Public License, versie 3 of elke latere versie (GPL-3.0-or-later). De afbeeldingen en de slaglogboeken van de demomap vallen onder de Creative Commons-licentie CC BY-SA 4.0.</translation>
    </message>
    <message>
        <source>The manual is README.txt in Skald&apos;s folder, %1, beside COPYING.txt, the licence; README-skald-report.txt tells how to run skald-report.exe, and &quot;skald-report.exe --help&quot; lists its options.</source>
        <translation>De handleiding is README.txt in de map van Skald, %1, naast COPYING.txt, de licentie; README-skald-report.txt legt uit hoe skald-report.exe wordt gestart, en &quot;skald-report.exe --help&quot; somt de opties op.</translation>
    </message>
    <message>
        <source>The manual: &quot;man skald&quot; and &quot;man skald-report&quot;; the licence and the changes are in /usr/share/doc/skald.</source>
        <translation>De handleiding: &quot;man skald&quot; en &quot;man skald-report&quot;; de licentie en de wijzigingen staan in /usr/share/doc/skald.</translation>
    </message>
</context>
<context>
    <name>skald::ui::ArmyPanel</name>
    <message>
        <source>Its most likely that you missed some or all the unitbitmaps in the right folder!

And if you read a vikingfaction the unitcosts may appear wrongly as well.

Stay tuned, perhaps the next version this has been corrected.</source>
        <translation>Waarschijnlijk ontbreken enkele of alle eenheidsafbeeldingen in de juiste map!

En als je een Vikingfactie leest, kunnen ook de eenheidskosten verkeerd lijken.

Blijf op de hoogte, misschien is dit in de volgende versie verholpen.</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Unit size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Honour</source>
        <translation>Eer</translation>
    </message>
    <message>
        <source>Armour</source>
        <translation>Pantser</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Wapen</translation>
    </message>
    <message>
        <source>Kills</source>
        <translation>Gedood</translation>
    </message>
    <message>
        <source>Friendly kills</source>
        <translation>Eigen doden</translation>
    </message>
    <message>
        <source>Victorious</source>
        <translation>Zegevierend</translation>
    </message>
    <message>
        <source>Routed</source>
        <translation>Gevlucht</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Gevangen</translation>
    </message>
    <message>
        <source>Dead</source>
        <translation>Dood</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Battle-score</source>
        <translation>Slagscore</translation>
    </message>
    <message>
        <source>WarBelt-score</source>
        <translation>WarBelt-score</translation>
    </message>
    <message>
        <source>Army of the selected player</source>
        <translation>Leger van de gekozen speler</translation>
    </message>
    <message>
        <source>Army table</source>
        <translation>Legertabel</translation>
    </message>
    <message>
        <source>A column per unit of the selected player, with its figures, fates, worth and scores; the totals in the last column</source>
        <translation>Een kolom per eenheid van de gekozen speler, met haar cijfers, lotgevallen, waarde en scores; de totalen in de laatste kolom</translation>
    </message>
    <message>
        <source>Moving mousepointer over picture reveals unitname</source>
        <translation>Wijs een afbeelding aan voor de naam van de eenheid</translation>
    </message>
    <message>
        <source>WarBelt Score= worth of only victorious men / initial costs with original valour</source>
        <translation>WarBelt-score= waarde van alleen de zegevierende mannen / beginkosten</translation>
    </message>
    <message>
        <source>Worth is based on victorious and routed soldiers and initial cost of the original valour of the men</source>
        <translation>De waarde is gebaseerd op zegevierende en gevluchte soldaten en de beginkosten</translation>
    </message>
    <message>
        <source>Battle Score= worth/initial costs</source>
        <translation>Slagscore= waarde/beginkosten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>skald::ui::ChartView</name>
    <message>
        <source>Copy as picture</source>
        <translation>Kopiëren als afbeelding</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Opslaan als PNG...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Opslaan als SVG...</translation>
    </message>
    <message>
        <source>The picture could not be written</source>
        <translation>De afbeelding kon niet worden geschreven</translation>
    </message>
    <message>
        <source>The drawing could not be written</source>
        <translation>De tekening kon niet worden geschreven</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Grafiek opslaan</translation>
    </message>
    <message>
        <source>The chart cannot be saved as %1: %2</source>
        <translation>De grafiek kan niet als %1 worden opgeslagen: %2</translation>
    </message>
</context>
<context>
    <name>skald::ui::ChooserPanel</name>
    <message>
        <source>Show immediatly stats</source>
        <translation>Cijfers direct tonen</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>The open folder, the folders above it and the folders in it; Enter opens one</source>
        <translation>De open map, de mappen erboven en de mappen erin; Enter opent er een</translation>
    </message>
    <message>
        <source>Battle logs</source>
        <translation>Slaglogboeken</translation>
    </message>
    <message>
        <source>The battle logs of the open folder; a click, Enter or an arrow key reads one</source>
        <translation>De slaglogboeken van de open map; een klik, Enter of een pijltoets leest er een</translation>
    </message>
    <message>
        <source>Reads the players and their armies too when a battle log is chosen</source>
        <translation>Leest bij het kiezen van een slaglogboek ook de spelers en hun legers</translation>
    </message>
</context>
<context>
    <name>skald::ui::CopyMenu</name>
    <message>
        <source>Copy as text</source>
        <translation>Kopiëren als tekst</translation>
    </message>
    <message>
        <source>Copy as BBCode</source>
        <translation>Kopiëren als BBCode</translation>
    </message>
    <message>
        <source>Copy as Markdown</source>
        <translation>Kopiëren als Markdown</translation>
    </message>
</context>
<context>
    <name>skald::ui::CoreText</name>
    <message>
        <source>Its most likely that you miss a file, named: VIKINGS_UNIT_PROD.txt Please put it in the same folder as this tool!</source>
        <translation>Waarschijnlijk ontbreekt een bestand met de naam VIKINGS_UNIT_PROD.txt. Zet het in dezelfde map als dit programma!</translation>
    </message>
    <message>
        <source>the value of %1 does not fit its field; held at %2</source>
        <translation>de waarde van %1 past niet in zijn veld; vastgehouden op %2</translation>
    </message>
    <message>
        <source>the value of %1 is not a number; 0 is taken</source>
        <translation>de waarde van %1 is geen getal; 0 wordt genomen</translation>
    </message>
    <message>
        <source>a soldier column does not fit its field; held at %1</source>
        <translation>een soldatenkolom past niet in zijn veld; vastgehouden op %1</translation>
    </message>
    <message>
        <source>a player block beyond the %1 player slots is skipped</source>
        <translation>een spelersblok voorbij de %1 spelersplaatsen wordt overgeslagen</translation>
    </message>
    <message>
        <source>the log ends inside a player&apos;s key lines, before &quot;General&apos;s Rank::&quot;</source>
        <translation>het logboek eindigt in de sleutelregels van een speler, vóór &quot;General&apos;s Rank::&quot;</translation>
    </message>
    <message>
        <source>the log ends inside a unit&apos;s key lines, before its &quot;Soldier&quot; line</source>
        <translation>het logboek eindigt in de sleutelregels van een eenheid, vóór haar &quot;Soldier&quot;-regel</translation>
    </message>
    <message>
        <source>a &quot;Unit Type:&quot; block before any &quot;Player Name::&quot; line is skipped</source>
        <translation>een &quot;Unit Type:&quot;-blok vóór elke &quot;Player Name::&quot;-regel wordt overgeslagen</translation>
    </message>
    <message>
        <source>a unit block beyond the %1 unit slots of a player is skipped</source>
        <translation>een eenheidsblok voorbij de %1 eenheidsplaatsen van een speler wordt overgeslagen</translation>
    </message>
    <message>
        <source>the log ends inside a soldier table, before the empty line that ends it</source>
        <translation>het logboek eindigt in een soldatentabel, vóór de lege regel die haar afsluit</translation>
    </message>
    <message>
        <source>soldier rows beyond the %1 of a unit are skipped</source>
        <translation>soldatenregels voorbij de %1 van een eenheid worden overgeslagen</translation>
    </message>
    <message>
        <source>the log ends before its &quot;%1&quot; line</source>
        <translation>het logboek eindigt vóór zijn &quot;%1&quot;-regel</translation>
    </message>
    <message>
        <source>%1 more warnings from here on are not listed</source>
        <translation>%1 verdere waarschuwingen vanaf hier worden niet vermeld</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Het is een map</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>It was replaced while it was opened</source>
        <translation>Het werd vervangen terwijl het werd geopend</translation>
    </message>
    <message>
        <source>A read error occurred</source>
        <translation>Er trad een leesfout op</translation>
    </message>
    <message>
        <source>It holds more than the limit of %1</source>
        <translation>Het bevat meer dan de grens van %1</translation>
    </message>
    <message>
        <source>It is %1 bytes, over the limit of %2</source>
        <translation>Het is %1 bytes, boven de grens van %2</translation>
    </message>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Er is niet genoeg geheugen om het te lezen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2. Skald starts without it.</source>
        <translation>&quot;%1&quot; kan niet worden geopend: %2. Skald start zonder.</translation>
    </message>
</context>
<context>
    <name>skald::ui::Covers</name>
    <message>
        <source>Cover of the battle logs</source>
        <translation>Afdekking van de slaglogboeken</translation>
    </message>
    <message>
        <source>Cover of the players</source>
        <translation>Afdekking van de spelers</translation>
    </message>
    <message>
        <source>Cover of the War Belt report</source>
        <translation>Afdekking van het War Belt-verslag</translation>
    </message>
    <message>
        <source>Move the mouse over it to uncover the panel beneath</source>
        <translation>Beweeg de muis erover om het paneel eronder te tonen</translation>
    </message>
</context>
<context>
    <name>skald::ui::DriveList</name>
    <message>
        <source>The drive %1 is not ready.</source>
        <translation>Het station %1 is niet gereed.</translation>
    </message>
</context>
<context>
    <name>skald::ui::FatesChartWindow</name>
    <message>
        <source>Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message>
        <source>Fates of the army of %1</source>
        <translation>Lotgevallen van het leger van %1</translation>
    </message>
    <message>
        <source>Fates of the army of %1 in %2</source>
        <translation>Lotgevallen van het leger van %1 in %2</translation>
    </message>
    <message>
        <source>Fates of %1</source>
        <translation>Lotgevallen van %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 soldiers</source>
        <translation>%1, %2: %3 van %4 soldaten</translation>
    </message>
</context>
<context>
    <name>skald::ui::FolderList</name>
    <message>
        <source>Show Hidden Folders</source>
        <translation>Verborgen mappen tonen</translation>
    </message>
</context>
<context>
    <name>skald::ui::Form1</name>
    <message>
        <source>Skald 0.3 (22-06-2003) - battle log reader - sponsored by the War Belt League, www.warbelt-league.example</source>
        <translation>Skald 0.3 (22-06-2003) - slaglogboeklezer - gesponsord door de War Belt League, www.warbelt-league.example</translation>
    </message>
    <message>
        <source>Skald</source>
        <translation>Skald</translation>
    </message>
    <message>
        <source>Battle log reader</source>
        <translation>Slaglogboeklezer</translation>
    </message>
    <message>
        <source>Border of the army table</source>
        <translation>Rand van de legertabel</translation>
    </message>
    <message>
        <source>Skald logo</source>
        <translation>Skald-logo</translation>
    </message>
    <message>
        <source>Standings of this folder...</source>
        <translation>Klassement van deze map...</translation>
    </message>
    <message>
        <source>Fates chart...</source>
        <translation>Grafiek van de lotgevallen...</translation>
    </message>
    <message>
        <source>Open a battle log...</source>
        <translation>Slaglogboek openen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About Skald...</source>
        <translation>Over Skald...</translation>
    </message>
    <message>
        <source>Open a battle log</source>
        <translation>Slaglogboek openen</translation>
    </message>
    <message>
        <source>Battle logs (internet*.log)</source>
        <translation>Slaglogboeken (internet*.log)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>De map %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Size that fits the screen</source>
        <translation>Grootte die bij het scherm past</translation>
    </message>
</context>
<context>
    <name>skald::ui::MessageSplash</name>
    <message>
        <source>www.warbelt-league.example, the place for your online experience.</source>
        <translation>www.warbelt-league.example, dé plek voor je online beleving.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>skald::ui::OpenNewBattles</name>
    <message>
        <source>Winners: not given</source>
        <translation>Winnaars: niet vermeld</translation>
    </message>
    <message>
        <source>Winners: %1</source>
        <translation>Winnaars: %1</translation>
    </message>
    <message>
        <source>Winners: %1 (%2)</source>
        <translation>Winnaars: %1 (%2)</translation>
    </message>
    <message>
        <source>Open new battles as they arrive</source>
        <translation>Nieuwe slagen openen zodra ze binnenkomen</translation>
    </message>
    <message>
        <source>New battles cannot be followed in %1: %2</source>
        <translation>Nieuwe slagen in %1 kunnen niet worden gevolgd: %2</translation>
    </message>
    <message>
        <source>Skald could not read %1</source>
        <translation>Skald kon %1 niet lezen</translation>
    </message>
    <message>
        <source>Battle of %1: War Belt report copied</source>
        <translation>Slag: %1 – War Belt-verslag gekopieerd</translation>
    </message>
    <message>
        <source>Battle of %1</source>
        <translation>Slag: %1</translation>
    </message>
    <message>
        <source>Skald has warnings about this log: click it to see them.</source>
        <translation>Skald heeft waarschuwingen over dit logboek: klik om ze te zien.</translation>
    </message>
    <message>
        <source>New battles are no longer opened: the folder %1 cannot be read (%2).</source>
        <translation>Nieuwe slagen worden niet meer geopend: de map %1 kan niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>Skald stopped opening new battles</source>
        <translation>Skald opent geen nieuwe slagen meer</translation>
    </message>
    <message>
        <source>Opening new battles as they arrive</source>
        <translation>Nieuwe slagen worden geopend zodra ze er zijn</translation>
    </message>
</context>
<context>
    <name>skald::ui::PlayerBattlesWindow</name>
    <message>
        <source>Battles of %1</source>
        <translation>Slagen van %1</translation>
    </message>
    <message>
        <source>Battles</source>
        <translation>Slagen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Scores chart</source>
        <translation>Scoregrafiek</translation>
    </message>
    <message>
        <source>Battles of the clan %1</source>
        <translation>Slagen van de clan %1</translation>
    </message>
    <message>
        <source>the clan %1</source>
        <translation>clan %1</translation>
    </message>
    <message>
        <source>Battles: %1    Won: %2    Mean War Belt score: %3    Mean Battle score: %4</source>
        <translation>Veldslagen: %1    Gewonnen: %2    Gemiddelde War Belt-score: %3    Gemiddelde veldslagscore: %4</translation>
    </message>
    <message>
        <source>    Rating: %1</source>
        <translation>    Rating: %1</translation>
    </message>
    <message>
        <source>Units</source>
        <comment>brief heading</comment>
        <translation>Eenh.</translation>
    </message>
    <message>
        <source>Sold.</source>
        <comment>brief heading: Soldiers</comment>
        <translation>Sold.</translation>
    </message>
    <message>
        <source>Vict.</source>
        <comment>brief heading: Victorious</comment>
        <translation>Zeg.</translation>
    </message>
    <message>
        <source>Withdr.</source>
        <comment>brief heading: Withdrew</comment>
        <translation>Terug.</translation>
    </message>
    <message>
        <source>Routed</source>
        <comment>brief heading</comment>
        <translation>Gevl.</translation>
    </message>
    <message>
        <source>Capt.</source>
        <comment>brief heading: Captured</comment>
        <translation>Gev.</translation>
    </message>
    <message>
        <source>Dead</source>
        <comment>brief heading</comment>
        <translation>Dood</translation>
    </message>
    <message>
        <source>Worth</source>
        <comment>brief heading</comment>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Vict. worth</source>
        <comment>brief heading: Victorious worth</comment>
        <translation>Zeg. waarde</translation>
    </message>
    <message>
        <source>Battle score</source>
        <comment>brief heading</comment>
        <translation>Slagscore</translation>
    </message>
    <message>
        <source>War Belt score</source>
        <comment>brief heading</comment>
        <translation>War Belt-score</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Aanvaller</translation>
    </message>
    <message>
        <source>Defender</source>
        <translation>Verdediger</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
</context>
<context>
    <name>skald::ui::PlayerSelector</name>
    <message>
        <source>Shows this player&apos;s army in the army table</source>
        <translation>Toont het leger van deze speler in de legertabel</translation>
    </message>
    <message>
        <source>PlayerName</source>
        <translation>Spelersnaam</translation>
    </message>
    <message>
        <source>Empty player slot %1</source>
        <translation>Lege spelersplaats %1</translation>
    </message>
</context>
<context>
    <name>skald::ui::PublishFolderDialog</name>
    <message>
        <source>Publish as web pages into</source>
        <translation>Als webpagina&apos;s publiceren in</translation>
    </message>
    <message>
        <source>Publish here</source>
        <translation>Hier publiceren</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
</context>
<context>
    <name>skald::ui::ScoreChart</name>
    <message>
        <source>War Belt score</source>
        <translation>War Belt-score</translation>
    </message>
    <message>
        <source>Battle score</source>
        <translation>Slagscore</translation>
    </message>
    <message>
        <source>Scores of %1, battle by battle</source>
        <translation>Scores van %1, slag na slag</translation>
    </message>
    <message>
        <source>Scores of %1</source>
        <translation>Scores van %1</translation>
    </message>
    <message>
        <source>Battle date</source>
        <translation>Datum van de veldslag</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>%1
%2
%3: %4 %</source>
        <translation>%1
%2
%3: %4 %</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Waardering</translation>
    </message>
    <message>
        <source>%1
%2
%3: %4</source>
        <translation>%1
%2
%3: %4</translation>
    </message>
</context>
<context>
    <name>skald::ui::SitePublishRow</name>
    <message>
        <source>1 log</source>
        <translation>1 logboek</translation>
    </message>
    <message>
        <source>%1 logs</source>
        <translation>%1 logboeken</translation>
    </message>
    <message>
        <source>Publish as web pages...</source>
        <translation>Publiceren als webpagina&apos;s...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Writes the battle archive of this folder as web pages: the standings of the players and clans, a page per battle, player and clan</source>
        <translation>Schrijft het slagarchief van deze map als webpagina&apos;s: het klassement van de spelers en clans, een pagina per slag, speler en clan</translation>
    </message>
    <message>
        <source>%v of %m logs published</source>
        <translation>%v van %m logboeken gepubliceerd</translation>
    </message>
    <message>
        <source>The web pages could not be written into %1: %2</source>
        <translation>De webpagina&apos;s konden niet in %1 worden geschreven: %2</translation>
    </message>
    <message>
        <source>Stopped: the web pages of %1 are in %2</source>
        <translation>Gestopt: de webpagina&apos;s van %1 staan in %2</translation>
    </message>
    <message>
        <source>The web pages of %1 are in %2</source>
        <translation>De webpagina&apos;s van %1 staan in %2</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>In browser openen</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Map tonen</translation>
    </message>
</context>
<context>
    <name>skald::ui::StandingsModel</name>
    <message>
        <source>Skill (mu) %1, uncertainty (sigma) %2: shown as mu - 3 sigma</source>
        <translation>Vaardigheid (mu) %1, onzekerheid (sigma) %2: getoond als mu - 3 sigma</translation>
    </message>
</context>
<context>
    <name>skald::ui::StandingsWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%v of %m logs</source>
        <translation>%v van %m logboeken</translation>
    </message>
    <message>
        <source>Standings - %1</source>
        <translation>Klassement - %1</translation>
    </message>
    <message>
        <source>Standings of the battle logs in %1</source>
        <translation>Klassement van de slaglogboeken in %1</translation>
    </message>
    <message>
        <source>Reading the logs...</source>
        <translation>De logboeken worden gelezen...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Clans</source>
        <translation>Clans</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 om %2</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Logs that warned or failed:</source>
        <translation>Logboeken met waarschuwingen of fouten:</translation>
    </message>
    <message>
        <source>Filter by name or clan</source>
        <translation>Filteren op naam of clan</translation>
    </message>
    <message>
        <source>Choose two players (Ctrl+click) to compare their record</source>
        <translation>Kies twee spelers (Ctrl+klik) om hun resultaten te vergelijken</translation>
    </message>
    <message>
        <source>The folder cannot be listed: %1</source>
        <translation>De map kan niet worden opgesomd: %1</translation>
    </message>
</context>
<context>
    <name>skald::ui::SummaryPanel</name>
    <message>
        <source>Defenders!</source>
        <translation>Verdedigers!</translation>
    </message>
    <message>
        <source>Attackers!</source>
        <translation>Aanvallers!</translation>
    </message>
    <message>
        <source>Battle summary</source>
        <translation>Slagoverzicht</translation>
    </message>
    <message>
        <source>Battle settings</source>
        <translation>Slaginstellingen</translation>
    </message>
    <message>
        <source>Game Name</source>
        <translation>Spelnaam</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Seizoen</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Winnaars</translation>
    </message>
    <message>
        <source>How battle is ended!</source>
        <translation>Hoe de slag eindigde!</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gastheer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Game Time</source>
        <translation>Speeltijd</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Tijdslimiet</translation>
    </message>
    <message>
        <source>Att. Florins</source>
        <translation>Aanv. flor.</translation>
    </message>
    <message>
        <source>Def. Florins</source>
        <translation>Verd. flor.</translation>
    </message>
    <message>
        <source>Unit Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Fatique</source>
        <translation>Vermoeidheid</translation>
    </message>
    <message>
        <source>Morale</source>
        <translation>Moreel</translation>
    </message>
    <message>
        <source>Limit Ammo</source>
        <translation>Munitie bep.</translation>
    </message>
    <message>
        <source>Cam. Restric.</source>
        <translation>Camera bep.</translation>
    </message>
    <message>
        <source>Koku available</source>
        <translation>Beschikbare koku</translation>
    </message>
</context>
<context>
    <name>skald::ui::VersusWindow</name>
    <message>
        <source>Attacker</source>
        <translation>Aanvaller</translation>
    </message>
    <message>
        <source>Defender</source>
        <translation>Verdediger</translation>
    </message>
    <message>
        <source>both</source>
        <translation>beide</translation>
    </message>
    <message>
        <source>neither</source>
        <translation>geen van beide</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Battles against each other: %1; won by the side of %2: %3, by the side of %4: %5</source>
        <translation>Veldslagen tegen elkaar: %1; gewonnen door de kant van %2: %3, door de kant van %4: %5</translation>
    </message>
    <message>
        <source>Battles side by side: %1; won: %2</source>
        <translation>Veldslagen zij aan zij: %1; gewonnen: %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Battle</source>
        <translation>Veldslag</translation>
    </message>
    <message>
        <source>Won by</source>
        <translation>Gewonnen door</translation>
    </message>
    <message>
        <source>Score of %1</source>
        <translation>Score van %1</translation>
    </message>
    <message>
        <source>War Belt scores of %1 and %2, battle by battle</source>
        <translation>War Belt-scores van %1 en %2, slag na slag</translation>
    </message>
    <message>
        <source>Battle date</source>
        <translation>Datum van de veldslag</translation>
    </message>
    <message>
        <source>War Belt score</source>
        <translation>War Belt-score</translation>
    </message>
</context>
<context>
    <name>skald::ui::WarBeltList</name>
    <message>
        <source>War Belt report</source>
        <translation>War Belt-verslag</translation>
    </message>
    <message>
        <source>Each player&apos;s and each side&apos;s costs, the value of the victorious men and the War Belt score; also on the clipboard</source>
        <translation>De kosten van elke speler en elke kant, de waarde van de zegevierende mannen en de War Belt-score; ook op het klembord</translation>
    </message>
</context>
</TS>
