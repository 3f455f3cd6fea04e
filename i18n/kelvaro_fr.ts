<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>StoryTr</name>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>rien ne peut suivre « %1 »</translation>
    </message>
    <message>
        <source>the board is never opened</source>
        <translation>le tableau n’est jamais ouvert</translation>
    </message>
    <message>
        <source>the drill is never played</source>
        <translation>l’exercice n’est jamais joué</translation>
    </message>
    <message>
        <source>a saved board starts with &quot;nosettings&quot;</source>
        <translation>un tableau enregistré commence par « nosettings »</translation>
    </message>
    <message>
        <source>nosettings is given twice</source>
        <translation>nosettings figure deux fois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the board is opened</source>
        <translation>« %1 » n’a pas sa place avant l’ouverture du tableau</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the drill&apos;s play</source>
        <translation>« %1 » n’a pas sa place avant que l’exercice soit joué</translation>
    </message>
    <message>
        <source>the story is longer than a day</source>
        <translation>le déroulé dure plus d’une journée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command of a saved board</source>
        <translation>« %1 » n’est pas une commande d’un tableau enregistré</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>le fichier est tronqué (sa dernière ligne « %1 » manque)</translation>
    </message>
</context>
<context>
    <name>kel::AboutDialog</name>
    <message>
        <source>About Kelvaro</source>
        <translation>À propos de Kelvaro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kelvaro %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kelvaro %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Training drills and tactics boards for soccer coaches.</source>
        <translation>Exercices d’entraînement et tableaux tactiques pour les entraîneurs de football.</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Fichier de paramètres</translation>
    </message>
    <message>
        <source>Recent boards</source>
        <translation>Tableaux récents</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation>Fichier de paramètres :</translation>
    </message>
    <message>
        <source>Recent boards:</source>
        <translation>Tableaux récents :</translation>
    </message>
</context>
<context>
    <name>kel::BoardCommands</name>
    <message>
        <source>The board&apos;s own key (see its row above)</source>
        <translation>La touche propre au tableau (voir sa ligne plus haut)</translation>
    </message>
    <message>
        <source>Timeline (playing)</source>
        <translation>Ligne de temps (relecture)</translation>
    </message>
    <message>
        <source>Click or drag along the bar under the board to go to any moment; the buttons beside it go to the start, pause, go to the end and change the speed, mark in and out a stretch and switch the loop: one drill (between two Enter ticks), the whole story or the marked stretch</source>
        <translation>Cliquer ou glisser le long de la barre sous le tableau pour aller à n’importe quel moment ; les boutons à côté : début, pause, fin, vitesse, début et fin d’une séquence, et la boucle : un exercice (entre deux repères Entrée), tout le déroulé ou la séquence marquée</translation>
    </message>
    <message>
        <source>Playing, paused</source>
        <translation>Relecture en pause</translation>
    </message>
    <message>
        <source>P, then draw with the left button: a pen over the frozen moment, not in the story; it starts as you last set the pen on this board (purple freehand on a new one), shown in its chip (F5 colour, F6 kind, Backspace takes back, S saves a picture with it); the strokes go when playing goes on. Other keys and clicks do nothing while playing</source>
        <translation>P, puis dessiner avec le bouton gauche : un crayon sur l’instant figé, hors du déroulé ; il reprend son dernier réglage sur ce tableau (violet à main levée sur un nouveau), affiché dans sa pastille (F5 couleur, F6 type, Retour arrière annule, S enregistre une image avec) ; les traits s’effacent quand la relecture reprend. Autres touches et clics : sans effet en relecture</translation>
    </message>
    <message>
        <source>Live: play the board&apos;s story again from its start. Playing: carry on live from this very moment (paused if paused; the whole story is kept in recent boards, a saved board only watched in its own file)</source>
        <translation>En direct : rejouer le déroulé du tableau depuis le début. En relecture : reprendre en direct à cet instant précis (en pause si c’est en pause ; tout le déroulé reste dans les tableaux récents, un tableau enregistré simplement regardé reste dans son fichier)</translation>
    </message>
    <message>
        <source>While playing: slower / faster (¼×, ½×, 1×, 2×, 4×)</source>
        <translation>Pendant la relecture : plus lent / plus rapide (¼×, ½×, 1×, 2×, 4×)</translation>
    </message>
    <message>
        <source>While playing: to the start / to the end</source>
        <translation>Pendant la relecture : au début / à la fin</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Next pen colour</source>
        <translation>Couleur suivante du crayon</translation>
    </message>
    <message>
        <source>Next stroke kind</source>
        <translation>Type de trait suivant</translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation>Annuler le dernier trait</translation>
    </message>
    <message>
        <source>Clear the drawing</source>
        <translation>Effacer le dessin</translation>
    </message>
    <message>
        <source>Save a picture</source>
        <translation>Enregistrer une image</translation>
    </message>
    <message>
        <source>Show toolbar</source>
        <translation>Afficher la barre d’outils</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Show or hide the toolbar above the board (right-click the toolbar for the same); kept for the next time</source>
        <translation>Afficher ou masquer la barre d’outils au-dessus du tableau (ou clic droit sur la barre) ; gardé pour la prochaine fois</translation>
    </message>
    <message>
        <source>Make a video</source>
        <translation>Créer une vidéo</translation>
    </message>
    <message>
        <source>Make a video (MP4 or animated GIF) of what happened on the board; while playing, of the whole story, from the last Enter, or of the stretch marked on the timeline</source>
        <translation>Créer une vidéo (MP4 ou GIF animé) de ce qui s’est passé sur le tableau ; en relecture : tout le déroulé, depuis le dernier appui sur Entrée, ou la séquence marquée sur la ligne de temps</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Activer ou quitter le plein écran</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Touches et souris</translation>
    </message>
    <message>
        <source>This list of keys (any key or click closes it)</source>
        <translation>Cette liste des touches (une touche ou un clic la ferme)</translation>
    </message>
    <message>
        <source>Save the board</source>
        <translation>Enregistrer le tableau</translation>
    </message>
    <message>
        <source>Save the board: everything done on it since it opened, to a .kelvaro file</source>
        <translation>Enregistrer le tableau : tout ce qui y a été fait depuis son ouverture, dans un fichier .kelvaro</translation>
    </message>
    <message>
        <source>Jump to the end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>While a saved board plays: jump to its end</source>
        <translation>En relecture d’un tableau enregistré : aller à la fin</translation>
    </message>
    <message>
        <source>Pause / go on</source>
        <translation>Pause / reprise</translation>
    </message>
    <message>
        <source>Pause / go on: the board&apos;s clock stands still (live or playing); select, drag, the pen and the size keys still work, a kick or run starts when it goes on</source>
        <translation>Pause / reprise : l’horloge du tableau s’arrête (en direct ou en relecture) ; sélection, glisser, crayon et touches de taille restent actifs ; frappes et courses partent à la reprise</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Carry on live</source>
        <translation>Reprendre en direct</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Début / Fin</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Marquer le début</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Marquer la fin</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Save a picture with the pen</source>
        <translation>Enregistrer une image avec le dessin</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Fantômes</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ghosts on and off: with them on, F9 on a playing board carries on live with what really happened going on beside it, see-through, from that moment (marked on the timeline) to its end; F2 keeps both</source>
        <translation>Activer ou désactiver les fantômes : activés, F9 sur un tableau en relecture reprend en direct, avec à côté, en transparence, ce qui s’est vraiment passé, de cet instant (marqué sur la ligne de temps) jusqu’à la fin ; F2 enregistre les deux</translation>
    </message>
</context>
<context>
    <name>kel::BoardKinds</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Training  DribbleShoot</source>
        <translation>Entraînement  DribbleShoot</translation>
    </message>
    <message>
        <source>DribbleShoot</source>
        <translation>DribbleShoot</translation>
    </message>
    <message>
        <source>Dribbling and finishing: two attackers, a slalom of five cones and a keeper in front of the goal. Touch a cone and the keeper rushes out; a ground shot the keeper reaches is &quot;No Good!!&quot;, a goal shows &quot;GOAL!!&quot;.</source>
        <translation>Dribble et finition : deux attaquants, un slalom de cinq plots et un gardien devant le but. Touchez un plot et le gardien sort ; une frappe au sol que le gardien atteint donne « No Good!! », un but affiche « GOAL!! ».</translation>
    </message>
    <message>
        <source>Training  3 : 1</source>
        <translation>Entraînement  3 : 1</translation>
    </message>
    <message>
        <source>3 : 1</source>
        <translation>3 : 1</translation>
    </message>
    <message>
        <source>Keeping the ball: three attackers pass around one defender, who covers the passing lanes and wins the ball when it comes close.</source>
        <translation>Conservation du ballon : trois attaquants se font des passes autour d’un défenseur, qui ferme les lignes de passe et récupère le ballon quand il passe près de lui.</translation>
    </message>
    <message>
        <source>Training  5 : 2</source>
        <translation>Entraînement  5 : 2</translation>
    </message>
    <message>
        <source>5 : 2</source>
        <translation>5 : 2</translation>
    </message>
    <message>
        <source>Keeping the ball against two defenders: one wins the ball, the other blocks it.</source>
        <translation>Conservation du ballon contre deux défenseurs : l’un récupère le ballon, l’autre le bloque.</translation>
    </message>
    <message>
        <source>Training   3 : 3</source>
        <translation>Entraînement   3 : 3</translation>
    </message>
    <message>
        <source>3 : 3</source>
        <translation>3 : 3</translation>
    </message>
    <message>
        <source>Attacking a goal: three attackers against three defenders and a keeper.</source>
        <translation>Attaque du but : trois attaquants contre trois défenseurs et un gardien.</translation>
    </message>
    <message>
        <source>Kelvaro</source>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Kelvaro1</source>
        <translation>Kelvaro1</translation>
    </message>
    <message>
        <source>Tactics board with your own team of ten field players and a keeper, placed in your formation and labelled with your member names.</source>
        <translation>Tableau tactique avec votre équipe de dix joueurs de champ et un gardien, placés selon votre système et portant les noms de votre effectif.</translation>
    </message>
    <message>
        <source>Kelvaro2</source>
        <translation>Kelvaro2</translation>
    </message>
    <message>
        <source>Tactics board with both teams, each in its formation; your team in blue, the opponents in red.</source>
        <translation>Tableau tactique avec les deux équipes, chacune dans son système ; votre équipe en bleu, l’adversaire en rouge.</translation>
    </message>
    <message>
        <source>Drill  </source>
        <translation>Exercice  </translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>A drill of your own: players, keepers, computer defenders, equipment and marks where you put them, on the pitch you choose; then play it as any board.</source>
        <translation>Un exercice à vous : joueurs, gardiens, défenseurs pilotés par l’ordinateur, matériel et repères là où vous les placez, sur le terrain de votre choix ; ensuite, jouez-le comme n’importe quel tableau.</translation>
    </message>
</context>
<context>
    <name>kel::BoardToolbar</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Speed (%1 / %2)</source>
        <translation>Vitesse (%1 / %2)</translation>
    </message>
    <message>
        <source>Save to library…</source>
        <translation>Enregistrer dans la bibliothèque…</translation>
    </message>
</context>
<context>
    <name>kel::BoardWindow</name>
    <message>
        <source>Playing is for watching: F9 carries on live from here</source>
        <translation>La relecture sert à regarder : F9 reprend en direct à partir d’ici</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on   F9: carry on live</source>
        <translation>❚❚ En pause   F8 : reprendre   F9 : reprendre en direct</translation>
    </message>
    <message>
        <source>▶ Playing   F8: pause   F9: carry on live</source>
        <translation>▶ Relecture   F8 : pause   F9 : reprendre en direct</translation>
    </message>
    <message>
        <source>   pen (P)</source>
        <translation>   crayon (P)</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on</source>
        <translation>❚❚ En pause   F8 : reprendre</translation>
    </message>
    <message>
        <source>Carried on live: the whole story is kept in recent boards</source>
        <translation>Repris en direct : tout le déroulé est gardé dans les tableaux récents</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Touches et souris</translation>
    </message>
    <message>
        <source>%1: keys and mouse</source>
        <translation>%1 : touches et souris</translation>
    </message>
    <message>
        <source>Paused: P turns the pen on, F9 carries on live</source>
        <translation>En pause : P active le crayon, F9 reprend en direct</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg);;All files (*)</source>
        <translation>Images (*.bmp *.jpg *.jpeg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Going to %1…</source>
        <translation>Aller à %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ghosts on: F9 carries on live beside what really happened</source>
        <translation>Fantômes activés : F9 reprend en direct à côté de ce qui s’est vraiment passé</translation>
    </message>
    <message>
        <source>Ghosts off</source>
        <translation>Fantômes désactivés</translation>
    </message>
    <message>
        <source>Edit: F3 plays the drill</source>
        <translation>Édition : F3 lance l’exercice</translation>
    </message>
</context>
<context>
    <name>kel::CommandLine</name>
    <message>
        <source>Usage: kelvaro [FILE.kelvaro | FILE.kelvaroplan]
A tactics board and training-drill program for soccer coaches.
FILE.kelvaro      a saved board: opens it and plays it
FILE.kelvaroplan  a session plan: opens it in the plan window
                  (a file renamed without its extension is
                  known by its first line)
Any other argument is ignored: the main menu opens alone.
One Kelvaro runs for each user and display: started again,
it hands its file to the running one, which opens it (once
an open board or dialog has closed), and ends; without a
file it brings the running main menu to the front.
--help            show this text
--version         show the version
See kelvaro(1).
</source>
        <translation>Utilisation : kelvaro [FICHIER.kelvaro | FICHIER.kelvaroplan]
Un programme de tableau tactique et d’exercices d’entraînement pour les entraîneurs de football.
FICHIER.kelvaro      un tableau enregistré : l’ouvre et le rejoue
FICHIER.kelvaroplan  un plan de séance : l’ouvre dans la fenêtre des plans
                     (un fichier renommé sans son extension est
                     reconnu à sa première ligne)
Tout autre argument est ignoré : le menu principal s’ouvre seul.
Un seul Kelvaro tourne par utilisateur et par écran : relancé,
il passe son fichier à celui qui tourne déjà, qui l’ouvre (une fois
fermés le tableau ou la boîte de dialogue ouverts), puis se termine ;
sans fichier, il ramène au premier plan le menu principal déjà ouvert.
--help               afficher ce texte
--version            afficher la version
Voir kelvaro(1).
</translation>
    </message>
    <message>
        <source>kelvaro: the running Kelvaro does not answer
</source>
        <translation>kelvaro : le Kelvaro déjà lancé ne répond pas
</translation>
    </message>
</context>
<context>
    <name>kel::FileDialogs</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Special file</source>
        <translation>Fichier spécial</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>kel::Handout</name>
    <message>
        <source>Training session</source>
        <translation>Séance d’entraînement</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Équipe : %1</translation>
    </message>
    <message>
        <source>Total: %1 min</source>
        <translation>Total : %1 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>the handout cannot be drawn on this device</source>
        <translation>la fiche ne peut pas être dessinée sur ce périphérique</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
</context>
<context>
    <name>kel::KeyHelp</name>
    <message>
        <source>Click a player</source>
        <translation>Clic sur un joueur</translation>
    </message>
    <message>
        <source>Select it (on the tactics boards you can also drag it)</source>
        <translation>Le sélectionner (sur les tableaux tactiques, vous pouvez aussi le faire glisser)</translation>
    </message>
    <message>
        <source>Right-click the pitch</source>
        <translation>Clic droit sur le terrain</translation>
    </message>
    <message>
        <source>The selected player runs there (in 3 : 1 and 5 : 2 the defenders start playing)</source>
        <translation>Le joueur sélectionné y court (en 3 : 1 et 5 : 2, les défenseurs se mettent à jouer)</translation>
    </message>
    <message>
        <source>Left-click the pitch</source>
        <translation>Clic gauche sur le terrain</translation>
    </message>
    <message>
        <source>The player at the ball kicks it there</source>
        <translation>Le joueur qui a le ballon le frappe vers ce point</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Lob the ball to the last point clicked</source>
        <translation>Lober le ballon vers le dernier point cliqué</translation>
    </message>
    <message>
        <source>1 … 9 (main row)</source>
        <translation>1 … 9 (rangée du haut)</translation>
    </message>
    <message>
        <source>Ball speed for the next kick: 1 slow … 9 fast</source>
        <translation>Vitesse du ballon à la prochaine frappe : 1 lente … 9 rapide</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Molette de la souris</translation>
    </message>
    <message>
        <source>Zoom in and out about the last point clicked (wherever the pointer is, an open name list too)</source>
        <translation>Zoom autour du dernier point cliqué (où que soit le pointeur, même sur une liste de noms)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Move the pitch</source>
        <translation>Déplacer le terrain</translation>
    </message>
    <message>
        <source>+ / −</source>
        <translation>+ / −</translation>
    </message>
    <message>
        <source>All players bigger / smaller</source>
        <translation>Tous les joueurs plus grands / plus petits</translation>
    </message>
    <message>
        <source>, / .</source>
        <translation>, / .</translation>
    </message>
    <message>
        <source>Ball smaller / bigger</source>
        <translation>Ballon plus petit / plus grand</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Start the drill again (everything back to its place)</source>
        <translation>Relancer l’exercice (tout revient à sa place)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Pen on/off: with the pen on, hold the left button and draw (purple); the pen keeps its colour and kind, shown in a chip at the window&apos;s bottom left</source>
        <translation>Crayon oui/non : crayon activé, maintenir le bouton gauche et dessiner (violet) ; couleur et type restent, affichés dans la pastille en bas à gauche</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>With the pen on: next pen colour: purple, red, blue, yellow, white, black</source>
        <translation>Crayon activé, couleur suivante : violet, rouge, bleu, jaune, blanc, noir</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>With the pen on: next stroke kind: freehand; arrow (a pass: press, drag, release; the head lands where you let go); dashed arrow (a run). An arrow starts wherever you press, on a player or the ball too: it never kicks or selects</source>
        <translation>Crayon activé, type de trait suivant : main levée ; flèche (une passe : appuyer, glisser, relâcher ; la pointe va où l’on lâche) ; flèche en pointillés (une course). Une flèche part d’où l’on appuie, même sur un joueur ou le ballon : elle ne frappe ni ne sélectionne jamais</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Take back the last pen stroke (again and again, pen on or off)</source>
        <translation>Annuler le dernier trait (plusieurs fois, crayon activé ou non)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear the drawing; the pen is purple freehand again</source>
        <translation>Effacer le dessin ; le crayon redevient violet à main levée</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Save the board as a picture</source>
        <translation>Enregistrer le tableau en image</translation>
    </message>
    <message>
        <source>E / R / D / X</source>
        <translation>E / R / D / X</translation>
    </message>
    <message>
        <source>Move your whole team left / right / up / down</source>
        <translation>Déplacer votre équipe : gauche / droite / haut / bas</translation>
    </message>
    <message>
        <source>Q / W / A / Z</source>
        <translation>Q / W / A / Z</translation>
    </message>
    <message>
        <source>Move the opposing team left / right / up / down</source>
        <translation>Déplacer l’équipe adverse : gauche / droite / haut / bas</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Show or hide your names</source>
        <translation>Afficher ou masquer les noms de votre équipe</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show or hide the opponents&apos; names</source>
        <translation>Afficher ou masquer les noms des adversaires</translation>
    </message>
    <message>
        <source>M / N</source>
        <translation>M / N</translation>
    </message>
    <message>
        <source>Names smaller / larger</source>
        <translation>Noms plus petits / plus grands</translation>
    </message>
    <message>
        <source>Double-click a name</source>
        <translation>Double-clic sur un nom</translation>
    </message>
    <message>
        <source>Choose another member for that player from the list (double-click the name in the list; a list too long for its box scrolls with its scroll bar)</source>
        <translation>Choisir un autre nom de l’effectif pour ce joueur (double-clic sur le nom dans la liste ; une liste trop longue défile avec sa barre de défilement)</translation>
    </message>
    <message>
        <source>Drag the window&apos;s edge</source>
        <translation>Bord de la fenêtre</translation>
    </message>
    <message>
        <source>Make the board bigger or smaller (it keeps its shape)</source>
        <translation>Le glisser : agrandir ou réduire le tableau (il garde ses proportions)</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>Edit both team names and up to forty member names per team.</source>
        <translation>Modifier les noms des deux équipes et jusqu’à quarante noms de joueurs par équipe.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation (ten formations: 4-4-2 flat, diamond and box, 4-3-3, 3-5-2, three kinds of 4-5-1, 3-4-3, 4-4-2 with three holding midfielders).</source>
        <translation>Choisir le système de jeu de chaque équipe (dix systèmes : 4-4-2 à plat, en losange et en carré, 4-3-3, 3-5-2, trois sortes de 4-5-1, 3-4-3, 4-4-2 avec trois milieux défensifs).</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>The illustrated manual (several can be open at once).</source>
        <translation>Le manuel illustré (on peut en ouvrir plusieurs à la fois).</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>The pitch colour (Green or White) of the next board.</source>
        <translation>La couleur du terrain (vert ou blanc) du prochain tableau.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open a saved board (a .kelvaro file) or a session plan (a .kelvaroplan file); dropping one on the menu opens it too.</source>
        <translation>Ouvrir un tableau enregistré (fichier .kelvaro) ou un plan de séance (fichier .kelvaroplan) ; on peut aussi le déposer sur le menu pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Session plans: several boards in one plan with minutes and coaching points, a printable handout (PDF) and presenting on a projector (PageDown / PageUp step, Esc ends).</source>
        <translation>Plans de séance : plusieurs tableaux dans un plan, avec durées et consignes, une fiche imprimable (PDF) et la présentation sur un vidéoprojecteur (Pg suiv. / Pg préc. pour avancer ou reculer, Échap pour finir).</translation>
    </message>
    <message>
        <source>Ctrl+O / Ctrl+Q</source>
        <translation>Ctrl+O / Ctrl+Q</translation>
    </message>
    <message>
        <source>Open, as F3 does / quit Kelvaro; the menu bar above holds every command of this window.</source>
        <translation>Ouvrir, comme F3 / quitter Kelvaro ; la barre de menus au-dessus contient toutes les commandes de cette fenêtre.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list (any key or click closes it).</source>
        <translation>Cette liste (une touche ou un clic la ferme).</translation>
    </message>
    <message>
        <source>The drill library: every drill, board and plan you made and the starter drills, with pictures, search and filters.</source>
        <translation>La bibliothèque d’exercices : tous les exercices, tableaux et plans que vous avez créés et les exercices fournis, avec aperçus, recherche et filtres.</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySave</name>
    <message>
        <source>Cannot make the library folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier de la bibliothèque « %1 ».</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySaveDialog</name>
    <message>
        <source>Save to library</source>
        <translation>Enregistrer dans la bibliothèque</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Non précisée</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Durée :</translation>
    </message>
</context>
<context>
    <name>kel::MainMenuBar</name>
    <message>
        <source>No recent boards or plans</source>
        <translation>Aucun tableau ni plan récent</translation>
    </message>
    <message>
        <source>The boards you close and the plans you open show here</source>
        <translation>Les tableaux que vous fermez et les plans que vous ouvrez apparaissent ici</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Empty this list; the boards and plans stay where they are</source>
        <translation>Vider cette liste ; les tableaux et les plans restent où ils sont</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open a saved board or a session plan</source>
        <translation>Ouvrir un tableau enregistré ou un plan de séance</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>The boards and plans opened last, newest first</source>
        <translation>Les derniers tableaux et plans ouverts, du plus récent au plus ancien</translation>
    </message>
    <message>
        <source>&amp;Session plans…</source>
        <translation>&amp;Plans de séance…</translation>
    </message>
    <message>
        <source>Plan a session: boards with minutes and coaching points, a handout, presenting</source>
        <translation>Préparer une séance : tableaux avec durées et consignes, une fiche, la présentation</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>End Kelvaro</source>
        <translation>Quitter Kelvaro</translation>
    </message>
    <message>
        <source>&amp;Boards</source>
        <translation>&amp;Tableaux</translation>
    </message>
    <message>
        <source>New &amp;drill…</source>
        <translation>Nouvel &amp;exercice…</translation>
    </message>
    <message>
        <source>Design a drill of your own: players, keepers, defenders, equipment and marks where you put them; then play it</source>
        <translation>Créer votre propre exercice : joueurs, gardiens, défenseurs, matériel et repères là où vous les placez ; puis le jouer</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>É&amp;quipe</translation>
    </message>
    <message>
        <source>&amp;Member…</source>
        <translation>&amp;Effectif…</translation>
    </message>
    <message>
        <source>Edit the team names and member names</source>
        <translation>Modifier les noms des équipes et des joueurs</translation>
    </message>
    <message>
        <source>&amp;System…</source>
        <translation>&amp;Système…</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation</source>
        <translation>Choisir le système de jeu de chaque équipe</translation>
    </message>
    <message>
        <source>&amp;Pitch colour</source>
        <translation>&amp;Couleur du terrain</translation>
    </message>
    <message>
        <source>The pitch colour of the next board</source>
        <translation>La couleur du terrain du prochain tableau</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Blanc</translation>
    </message>
    <message>
        <source>A green pitch</source>
        <translation>Un terrain vert</translation>
    </message>
    <message>
        <source>A white pitch</source>
        <translation>Un terrain blanc</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keys and mouse</source>
        <translation>&amp;Touches et souris</translation>
    </message>
    <message>
        <source>What the buttons and keys of this window do</source>
        <translation>Ce que font les boutons et les touches de cette fenêtre</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>The illustrated manual</source>
        <translation>Le manuel illustré</translation>
    </message>
    <message>
        <source>&amp;About Kelvaro</source>
        <translation>À &amp;propos de Kelvaro</translation>
    </message>
    <message>
        <source>The version, and where Kelvaro keeps your settings and recent boards</source>
        <translation>La version, et l’endroit où Kelvaro garde vos paramètres et vos tableaux récents</translation>
    </message>
    <message>
        <source>&amp;Library…</source>
        <translation>&amp;Bibliothèque…</translation>
    </message>
    <message>
        <source>Every drill, board and plan you made and the starter drills, with pictures, search and filters</source>
        <translation>Tous les exercices, tableaux et plans que vous avez créés et les exercices fournis, avec aperçus, recherche et filtres</translation>
    </message>
</context>
<context>
    <name>kel::MainStart</name>
    <message>
        <source>Not Found &quot;Kelvaro.ini&quot;</source>
        <translation>« Kelvaro.ini » introuvable</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>kel::PenStrokes</name>
    <message>
        <source>arrow</source>
        <translation>flèche</translation>
    </message>
    <message>
        <source>dashed arrow</source>
        <translation>flèche en pointillés</translation>
    </message>
    <message>
        <source>freehand</source>
        <translation>main levée</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
</context>
<context>
    <name>kel::PictureAt</name>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
</context>
<context>
    <name>kel::PictureWriter</name>
    <message>
        <source>the picture is empty</source>
        <translation>l’image est vide</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>l’image est trop grande pour un fichier BMP</translation>
    </message>
</context>
<context>
    <name>kel::Plan</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>this is not a Kelvaro session plan (it must begin with &quot;%1%2&quot;)</source>
        <translation>ce n’est pas un plan de séance Kelvaro (il doit commencer par « %1%2 »)</translation>
    </message>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>rien ne peut suivre « %1 »</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>le fichier est tronqué (sa dernière ligne « %1 » manque)</translation>
    </message>
    <message>
        <source>entry %1 has no board (its lines begin with &quot;%2&quot;)</source>
        <translation>l’étape %1 n’a pas de tableau (ses lignes commencent par « %2 »)</translation>
    </message>
    <message>
        <source>the board of entry %1: %2</source>
        <translation>le tableau de l’étape %1 : %2</translation>
    </message>
    <message>
        <source>the moment %1 ms is after the end of the board&apos;s story (%2 ms)</source>
        <translation>l’instant %1 ms se situe après la fin du déroulé du tableau (%2 ms)</translation>
    </message>
    <message>
        <source>the stretch to present goes past the end of the board&apos;s story (%1 ms)</source>
        <translation>la séquence à présenter dépasse la fin du déroulé du tableau (%1 ms)</translation>
    </message>
    <message>
        <source>the stretch to present ends before it starts</source>
        <translation>la séquence à présenter finit avant de commencer</translation>
    </message>
    <message>
        <source>the boards of the plan play longer than a day in all (%1 ms up to entry %2)</source>
        <translation>les tableaux du plan durent plus d’une journée au total (%1 ms jusqu’à l’étape %2)</translation>
    </message>
    <message>
        <source>a board&apos;s line before the first entry</source>
        <translation>une ligne de tableau avant la première étape</translation>
    </message>
    <message>
        <source>entry %1 has a second board</source>
        <translation>l’étape %1 a un deuxième tableau</translation>
    </message>
    <message>
        <source>a board&apos;s line begins with &quot;%1&quot;</source>
        <translation>une ligne de tableau commence par « %1 »</translation>
    </message>
    <message>
        <source>%1 belongs before the first entry</source>
        <translation>%1 doit figurer avant la première étape</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>a plan holds at most %1 entries</source>
        <translation>un plan contient au plus %1 étapes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan&apos;s head</source>
        <translation>« %1 » n’est pas une ligne de l’en-tête d’un plan</translation>
    </message>
    <message>
        <source>%1 is given twice in entry %2</source>
        <translation>%1 figure deux fois dans l’étape %2</translation>
    </message>
    <message>
        <source>%1 belongs before the entry&apos;s board</source>
        <translation>%1 doit figurer avant le tableau de l’étape</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan</source>
        <translation>« %1 » n’est pas une ligne d’un plan</translation>
    </message>
</context>
<context>
    <name>kel::PlanFile</name>
    <message>
        <source>Session plans (*.%1);;All files (*)</source>
        <translation>Plans de séance (*.%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>a session plan</source>
        <translation>un plan de séance</translation>
    </message>
</context>
<context>
    <name>kel::PlanReading</name>
    <message>
        <source>Reading the plan…</source>
        <translation>Lecture du plan…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kel::PlanWindow</name>
    <message>
        <source>e.g. Tuesday: pressing in the middle third</source>
        <translation>p. ex. mardi : pressing dans la zone médiane</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nouveau tableau</translation>
    </message>
    <message>
        <source>Add saved board…</source>
        <translation>Ajouter un tableau enregistré…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>Consignes, une par ligne</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Coaching points</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>Picture at</source>
        <translation>Image à</translation>
    </message>
    <message>
        <source>Present from</source>
        <translation>Présenter de</translation>
    </message>
    <message>
        <source>Present to</source>
        <translation>Présenter jusqu’à</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Handout PDF…</source>
        <translation>Fiche PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présenter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No printer is set up; save the handout as a PDF instead</source>
        <translation>Aucune imprimante n’est configurée ; enregistrez plutôt la fiche en PDF</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>The screen to present on</source>
        <translation>L’écran sur lequel présenter</translation>
    </message>
    <message>
        <source>%1 to %2: the first input to the end</source>
        <translation>De %1 à %2 : de la première action à la fin</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a session plan Kelvaro can open:
%2</source>
        <translation>« %1 » n’est pas un plan de séance que Kelvaro peut ouvrir :
%2</translation>
    </message>
    <message>
        <source>Session plan</source>
        <translation>Plan de séance</translation>
    </message>
    <message>
        <source>New plan</source>
        <translation>Nouveau plan</translation>
    </message>
    <message>
        <source>Session plan: %1%2</source>
        <translation>Plan de séance : %1%2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 étape</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 étapes</translation>
    </message>
    <message>
        <source>, total %1 min</source>
        <translation>, total %1 min</translation>
    </message>
    <message>
        <source>the end (%1)</source>
        <translation>la fin (%1)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1. %2
%3 min</source>
        <translation>%1. %2
%3 min</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Dessin en cours…</translation>
    </message>
    <message>
        <source>This is not a board Kelvaro can open:
%1</source>
        <translation>Ce n’est pas un tableau que Kelvaro peut ouvrir :
%1</translation>
    </message>
    <message>
        <source>A plan holds at most %1 entries.</source>
        <translation>Un plan contient au plus %1 étapes.</translation>
    </message>
    <message>
        <source>The boards of a plan play at most a day in all; with this one they would play %1 hours.</source>
        <translation>Les tableaux d’un plan durent au plus une journée au total ; avec celui-ci, ils dureraient %1 heures.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>séance</translation>
    </message>
    <message>
        <source>handout</source>
        <translation>fiche</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>it is the plan itself</source>
        <translation>c’est le plan lui-même</translation>
    </message>
    <message>
        <source>Writing the handout…</source>
        <translation>Écriture de la fiche…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Add a board to the plan first.</source>
        <translation>Ajoutez d’abord un tableau au plan.</translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Save them?</source>
        <translation>Le plan contient des modifications non enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>Some boards of this plan keep ghosts: what really happened beside the play carried on from it.</source>
        <translation>Certains tableaux de ce plan gardent des fantômes : ce qui s’est vraiment passé, à côté du jeu repris à partir de là.</translation>
    </message>
    <message>
        <source>With ghosts</source>
        <translation>Avec les fantômes</translation>
    </message>
    <message>
        <source>Add from the library…</source>
        <translation>Ajouter depuis la bibliothèque…</translation>
    </message>
</context>
<context>
    <name>kel::PresentWindow</name>
    <message>
        <source>Presenting</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>The plan has no entries   Esc: end</source>
        <translation>Le plan n’a aucune étape   Échap : terminer</translation>
    </message>
    <message>
        <source>%1 / %2   %3   %4   PageDown: next   PageUp: back   Esc: end</source>
        <translation>%1 / %2   %3   %4   Pg suiv. : suivant   Pg préc. : retour   Échap : terminer</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tableau</translation>
    </message>
    <message>
        <source>title card</source>
        <translation>écran titre</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>kel::ProfileFile</name>
    <message>
        <source>it is larger than %1 MB, too large to be a settings file</source>
        <translation>il dépasse %1 Mo, trop gros pour un fichier de paramètres</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>kel::RecentList</name>
    <message>
        <source>%1 (session plan), %2</source>
        <translation>%1 (plan de séance), %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>kel::SafeSave</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>le fichier dépasserait la taille que ce système autorise</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the symbolic links loop (too many levels of symbolic links)</source>
        <translation>les liens symboliques forment une boucle (trop de niveaux de liens symboliques)</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>ce fichier ou ce dossier n’existe pas</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c’est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>« %1 » n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only</source>
        <translation>« %1 » est en lecture seule</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>aucun fichier ne peut être créé dans son dossier</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>the folder forbids new files and no scratch file can be made in %1: %2</source>
        <translation>le dossier interdit les nouveaux fichiers et aucun fichier temporaire ne peut être créé dans %1 : %2</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>le fichier n’est pas ouvert</translation>
    </message>
    <message>
        <source>no copy of the old file can be kept in %1: %2</source>
        <translation>aucune copie de l’ancien fichier ne peut être gardée dans %1 : %2</translation>
    </message>
    <message>
        <source>; the file was left as it was</source>
        <translation>; le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>; the old file could not be put back either</source>
        <translation>; l’ancien fichier n’a pas pu être remis en place non plus</translation>
    </message>
</context>
<context>
    <name>kel::StoryPlayer</name>
    <message>
        <source>no pictures to play the board with</source>
        <translation>aucune image pour rejouer le tableau</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Anim</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Main</name>
    <message>
        <source>The question is in existence</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>forced termination</source>
        <translation>arrêt forcé</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Ver 1.2</source>
        <translation>V. 1.2</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Saved boards and session plans (*.%1 *.%2);;Saved boards (*.%1);;Session plans (*.%2);;All files (*)</source>
        <translation>Tableaux enregistrés et plans de séance (*.%1 *.%2);;Tableaux enregistrés (*.%1);;Plans de séance (*.%2);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>« %1 » n’est pas un tableau que Kelvaro peut ouvrir :
%2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Manual</name>
    <message>
        <source>Run  </source>
        <translation>Course  </translation>
    </message>
    <message>
        <source>Kick  </source>
        <translation>Frappe  </translation>
    </message>
    <message>
        <source>Loop  </source>
        <translation>Lob  </translation>
    </message>
    <message>
        <source>Size  </source>
        <translation>Taille  </translation>
    </message>
    <message>
        <source>All Sides  </source>
        <translation>Dans tous les sens  </translation>
    </message>
    <message>
        <source>Zoom  </source>
        <translation>Zoom  </translation>
    </message>
    <message>
        <source>Speed  </source>
        <translation>Vitesse  </translation>
    </message>
    <message>
        <source>Reset  </source>
        <translation>Recommencer  </translation>
    </message>
    <message>
        <source>Picture Save  </source>
        <translation>Capture  </translation>
    </message>
    <message>
        <source>Pen  </source>
        <translation>Crayon  </translation>
    </message>
    <message>
        <source>Pen Clear  </source>
        <translation>Effacer  </translation>
    </message>
    <message>
        <source>Move  </source>
        <translation>Déplacer  </translation>
    </message>
    <message>
        <source>Name Change  </source>
        <translation>Changer de nom  </translation>
    </message>
    <message>
        <source>Players Move  </source>
        <translation>Déplacer l’équipe  </translation>
    </message>
    <message>
        <source>Name Visible  </source>
        <translation>Afficher les noms  </translation>
    </message>
    <message>
        <source>Input Member  </source>
        <translation>Saisir l’effectif  </translation>
    </message>
    <message>
        <source>Select System  </source>
        <translation>Choisir le système  </translation>
    </message>
    <message>
        <source>The following  is manual of &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</source>
        <translation>Voici le manuel de &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</translation>
    </message>
    <message>
        <source>&quot;Enter&quot;Key</source>
        <translation>Touche &quot;Entrée&quot;</translation>
    </message>
    <message>
        <source>&quot;S&quot;Key</source>
        <translation>Touche &quot;S&quot;</translation>
    </message>
    <message>
        <source>&quot;P&quot;Key </source>
        <translation>Touche &quot;P&quot; </translation>
    </message>
    <message>
        <source>&quot;C&quot;Key</source>
        <translation>Touche &quot;C&quot;</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</source>
        <translation>Voici le manuel de &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Member&quot;.</source>
        <translation>Voici le manuel du bouton &quot;Effectif&quot;.</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;System&quot;.</source>
        <translation>Voici le manuel du bouton &quot;Système&quot;.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Member</name>
    <message>
        <source>Member</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>

The names stay in use until the program ends, but they were not saved.</source>
        <translation>

Les noms restent utilisés jusqu’à la fermeture du programme, mais ils n’ont pas été enregistrés.</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_PictureSave</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_System</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>MyTeam</source>
        <translation>Mon équipe</translation>
    </message>
    <message>
        <source>EneTeam</source>
        <translation>Adversaire</translation>
    </message>
</context>
<context>
    <name>kel::TimelineBar</name>
    <message>
        <source>Live: F9 plays the board&apos;s story again</source>
        <translation>En direct : F9 rejoue le déroulé du tableau</translation>
    </message>
</context>
<context>
    <name>kel::TimelineButtons</name>
    <message>
        <source>Speed (%1)</source>
        <translation>Vitesse (%1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>drill</source>
        <translation>exercice</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>in–out</source>
        <translation>début–fin</translation>
    </message>
    <message>
        <source>off</source>
        <translation>non</translation>
    </message>
</context>
<context>
    <name>kel::designer::DesignerPanel</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rétablir (Ctrl+Maj+Z)</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Mirror left and right: the selection, or all</source>
        <translation>Inverser gauche et droite : la sélection, ou tout</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Snap to a grid</source>
        <translation>Aligner sur une grille</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Play the drill from this layout (F3)</source>
        <translation>Jouer l’exercice à partir de cette disposition (F3)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Back to the layout to edit it (F3)</source>
        <translation>Revenir à la disposition pour la modifier (F3)</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Duplicate	Ctrl+D</source>
        <translation>Dupliquer	Ctrl+D</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Supprimer	Suppr</translation>
    </message>
    <message>
        <source>Title of the drill</source>
        <translation>Titre de l’exercice</translation>
    </message>
    <message>
        <source>The drill&apos;s title: the window&apos;s caption and its name in a session plan</source>
        <translation>Le titre de l’exercice : celui de la fenêtre et son nom dans un plan de séance</translation>
    </message>
</context>
<context>
    <name>kel::designer::DrillEditor</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>Move the ball</source>
        <translation>Déplacer le ballon</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>Non ajouté</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Décaler</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Not duplicated</source>
        <translation>Non dupliqué</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation>Non modifié</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>kel::designer::ItemDialog</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>En pointillés</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>kel::designer::LibraryFields</name>
    <message>
        <source>In the library</source>
        <translation>Dans la bibliothèque</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Non précisée</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>Consignes, une par ligne</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Durée :</translation>
    </message>
</context>
<context>
    <name>kel::designer::Palette</name>
    <message>
        <source>Own player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Defender: wins</source>
        <translation>Déf. : récupère</translation>
    </message>
    <message>
        <source>Defender: blocks</source>
        <translation>Déf. : bloque</translation>
    </message>
    <message>
        <source>Keeper</source>
        <translation>Gardien</translation>
    </message>
    <message>
        <source>Rival keeper</source>
        <translation>Gardien adverse</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ballon</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Piquet</translation>
    </message>
    <message>
        <source>Mini-goal</source>
        <translation>Mini-but</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Mannequin</source>
        <translation>Mannequin</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Hurdle</source>
        <translation>Haie</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Cerceau</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Round zone</source>
        <translation>Zone ronde</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Zone A</source>
        <translation>Zone A</translation>
    </message>
</context>
<context>
    <name>kel::library::Library</name>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>« %1 » n’est pas un tableau que Kelvaro peut ouvrir :
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be copied</source>
        <translation>« %1 » n’est pas un fichier que l’on peut copier</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>« %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file&apos;s name</source>
        <translation>« %1 » ne peut pas servir de nom de fichier</translation>
    </message>
    <message>
        <source>There is a file named &quot;%1&quot; already.</source>
        <translation>Il existe déjà un fichier nommé « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>« %1 » ne peut pas être renommé.</translation>
    </message>
    <message>
        <source>the file cannot be found (a broken or looping link?)</source>
        <translation>le fichier est introuvable (lien cassé ou qui tourne en boucle ?)</translation>
    </message>
    <message>
        <source>this is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>its opening is longer than Kelvaro reads of it</source>
        <translation>son début est plus long que ce que Kelvaro en lit</translation>
    </message>
    <message>
        <source>this is not a session plan of Kelvaro</source>
        <translation>ce n’est pas un plan de séance Kelvaro</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1c%2</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Seniors</translation>
    </message>
    <message>
        <source>U%1</source>
        <translation>U%1</translation>
    </message>
    <message>
        <source>Any number of players</source>
        <translation>Tout nombre de joueurs</translation>
    </message>
    <message>
        <source>Up to 4 players</source>
        <translation>Jusqu’à 4 joueurs</translation>
    </message>
    <message>
        <source>5 to 8 players</source>
        <translation>De 5 à 8 joueurs</translation>
    </message>
    <message>
        <source>9 to 14 players</source>
        <translation>De 9 à 14 joueurs</translation>
    </message>
    <message>
        <source>15 players or more</source>
        <translation>15 joueurs ou plus</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryCard</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Dessin en cours…</translation>
    </message>
    <message>
        <source>Starter</source>
        <translation>Fourni</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryInfoDialog</name>
    <message>
        <source>Category, tags and notes of &quot;%1&quot;</source>
        <translation>Thème, mots-clés et notes de « %1 »</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Thème :</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>Sans catégorie</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Catégorie :</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Non précisée</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Durée :</translation>
    </message>
    <message>
        <source>Words to find it by, separated by commas</source>
        <translation>Des mots pour le retrouver, séparés par des virgules</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>&amp;Mots-clés :</translation>
    </message>
    <message>
        <source>One coaching point a line</source>
        <translation>Une consigne par ligne</translation>
    </message>
    <message>
        <source>Coaching &amp;points:</source>
        <translation>C&amp;onsignes :</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes :</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryWindow</name>
    <message>
        <source>&quot;%1&quot; cannot be opened:
%2</source>
        <translation>« %1 » ne peut pas être ouvert :
%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Edit category, tags and notes…</source>
        <translation>Modifier le thème, les mots-clés et les notes…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Show the file</source>
        <translation>Afficher le fichier</translation>
    </message>
    <message>
        <source>Delete (a starter drill stays)</source>
        <translation>Supprimer (un exercice fourni reste)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>Nouveau nom de « %1 » :</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash. Delete it for good?</source>
        <translation>« %1 » ne peut pas être mis à la corbeille. Le supprimer définitivement ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted.</source>
        <translation>« %1 » ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Add a folder to the library</source>
        <translation>Ajouter un dossier à la bibliothèque</translation>
    </message>
    <message>
        <source>Add from the library</source>
        <translation>Ajouter depuis la bibliothèque</translation>
    </message>
    <message>
        <source>Drill library</source>
        <translation>Bibliothèque d’exercices</translation>
    </message>
    <message>
        <source>Search: title, category, tag, coaching point</source>
        <translation>Rechercher : titre, thème, mot-clé, consigne</translation>
    </message>
    <message>
        <source>Every word you type is looked for in the titles, categories, tags, coaching points and notes (Ctrl+F)</source>
        <translation>Chaque mot saisi est cherché dans les titres, thèmes, mots-clés, consignes et notes (Ctrl+F)</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Tous les thèmes</translation>
    </message>
    <message>
        <source>All ages</source>
        <translation>Toutes catégories</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>Sans catégorie</translation>
    </message>
    <message>
        <source>Drills, boards and plans</source>
        <translation>Exercices, tableaux et plans</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Plus récents d’abord</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>Par titre</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Add a folder of your boards and drills to the library, or take one out</source>
        <translation>Ajouter à la bibliothèque un dossier de vos tableaux et exercices, ou en retirer un</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Take out %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%1 éléments sur %2</translation>
    </message>
    <message>
        <source>Nothing matches: %1</source>
        <translation>Aucun résultat : %1</translation>
    </message>
    <message>
        <source> (looking for more…)</source>
        <translation> (recherche en cours…)</translation>
    </message>
</context>
<context>
    <name>kel::plan::PlanDocument</name>
    <message>
        <source>Edit title</source>
        <translation>Modifier le titre</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Modifier la date</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Modifier l’équipe</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <translation>Modifier les notes</translation>
    </message>
    <message>
        <source>Move entry</source>
        <translation>Déplacer l’étape</translation>
    </message>
    <message>
        <source>Edit entry title</source>
        <translation>Modifier le titre de l’étape</translation>
    </message>
    <message>
        <source>Edit minutes</source>
        <translation>Modifier la durée</translation>
    </message>
    <message>
        <source>Edit coaching points</source>
        <translation>Modifier les consignes</translation>
    </message>
    <message>
        <source>Move the picture&apos;s moment</source>
        <translation>Déplacer l’instant de l’image</translation>
    </message>
    <message>
        <source>Change the stretch to present</source>
        <translation>Modifier la séquence à présenter</translation>
    </message>
    <message>
        <source>Add entry</source>
        <translation>Ajouter une étape</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Retirer l’étape</translation>
    </message>
</context>
<context>
    <name>kel::story::DrillLayout</name>
    <message>
        <source>a player stands outside the pitch</source>
        <translation>un joueur se trouve hors du terrain</translation>
    </message>
    <message>
        <source>a player&apos;s number is not from %1 to %2</source>
        <translation>le numéro d’un joueur n’est pas compris entre %1 et %2</translation>
    </message>
    <message>
        <source>a member name is longer than %1 characters</source>
        <translation>un nom de joueur dépasse %1 caractères</translation>
    </message>
    <message>
        <source>more than %1 own players</source>
        <translation>plus de %1 joueurs de votre équipe</translation>
    </message>
    <message>
        <source>more than %1 opponents</source>
        <translation>plus de %1 adversaires</translation>
    </message>
    <message>
        <source>more than %1 neutral players</source>
        <translation>plus de %1 jokers</translation>
    </message>
    <message>
        <source>more than one keeper of a side</source>
        <translation>plus d’un gardien dans une équipe</translation>
    </message>
    <message>
        <source>more than %1 pieces of equipment and marks</source>
        <translation>plus de %1 éléments de matériel et repères</translation>
    </message>
    <message>
        <source>a mark&apos;s colour is none of the pen&apos;s</source>
        <translation>la couleur d’un repère n’est pas une de celles du crayon</translation>
    </message>
    <message>
        <source>a piece of equipment is outside the pitch</source>
        <translation>un élément de matériel est hors du terrain</translation>
    </message>
    <message>
        <source>a zone is outside the pitch</source>
        <translation>une zone est hors du terrain</translation>
    </message>
    <message>
        <source>a line is outside the pitch</source>
        <translation>une ligne est hors du terrain</translation>
    </message>
    <message>
        <source>a text is outside the pitch</source>
        <translation>un texte est hors du terrain</translation>
    </message>
    <message>
        <source>a text&apos;s size is not from %1 to %2</source>
        <translation>la taille d’un texte n’est pas comprise entre %1 et %2</translation>
    </message>
    <message>
        <source>a text is longer than %1 characters</source>
        <translation>un texte dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the title is longer than %1 characters</source>
        <translation>le titre dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the ball is outside the pitch</source>
        <translation>le ballon est hors du terrain</translation>
    </message>
</context>
<context>
    <name>kel::story::Library</name>
    <message>
        <source>No category</source>
        <translation>Sans thème</translation>
    </message>
    <message>
        <source>Warm-up</source>
        <translation>Échauffement</translation>
    </message>
    <message>
        <source>Rondo / possession</source>
        <translation>Rondo / conservation</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>Dribble</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finition</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>Jeu défensif</translation>
    </message>
    <message>
        <source>Small-sided game</source>
        <translation>Jeu réduit</translation>
    </message>
    <message>
        <source>Set piece</source>
        <translation>Coup de pied arrêté</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Tactique</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>Tous âges</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Seniors</translation>
    </message>
</context>
<context>
    <name>kel::story::RecentBoards</name>
    <message>
        <source>Closed boards cannot be kept in &quot;%1&quot;: %2</source>
        <translation>Les tableaux fermés ne peuvent pas être gardés dans « %1 » : %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>aucun nom libre</translation>
    </message>
    <message>
        <source>This is not said again until Kelvaro starts anew.</source>
        <translation>Ce message ne s’affichera plus jusqu’au prochain démarrage de Kelvaro.</translation>
    </message>
</context>
<context>
    <name>kel::story::Story</name>
    <message>
        <source>minutes</source>
        <translation>la durée en minutes</translation>
    </message>
    <message>
        <source>the moment</source>
        <translation>l’instant</translation>
    </message>
    <message>
        <source>the stretch to present</source>
        <translation>la séquence à présenter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position (a share of the pitch, 0 to 1)</source>
        <translation>« %1 » n’est pas une position (une part du terrain, de 0 à 1)</translation>
    </message>
    <message>
        <source>a position must be 0..1 (a share of the pitch)</source>
        <translation>une position doit être comprise entre 0 et 1 (une part du terrain)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the pen&apos;s colours</source>
        <translation>« %1 » n’est pas une des couleurs du crayon</translation>
    </message>
    <message>
        <source>a player&apos;s number</source>
        <translation>le numéro d’un joueur</translation>
    </message>
    <message>
        <source>a defender&apos;s role is win or block</source>
        <translation>le rôle d’un défenseur est win ou block</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is nothing a drill places</source>
        <translation>« %1 » n’est pas un élément qu’un exercice peut placer</translation>
    </message>
    <message>
        <source>pitch comes before anything is placed</source>
        <translation>pitch vient avant tout élément placé</translation>
    </message>
    <message>
        <source>pitch is full, half, half goal or grass</source>
        <translation>pitch vaut full, half, half goal ou grass</translation>
    </message>
    <message>
        <source>a zone is rect or ellipse</source>
        <translation>une zone est rect ou ellipse</translation>
    </message>
    <message>
        <source>a text&apos;s size</source>
        <translation>la taille d’un texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no line of a drill</source>
        <translation>« %1 » n’est pas une ligne d’un exercice</translation>
    </message>
    <message>
        <source>a drill&apos;s layout takes at most %1 lines</source>
        <translation>la disposition d’un exercice tient en %1 lignes au plus</translation>
    </message>
    <message>
        <source>a coordinate</source>
        <translation>une coordonnée</translation>
    </message>
    <message>
        <source>a virtual-key code</source>
        <translation>un code de touche virtuelle</translation>
    </message>
    <message>
        <source>a picture format</source>
        <translation>un format d’image</translation>
    </message>
    <message>
        <source>unknown mouse button &quot;%1&quot;</source>
        <translation>bouton de souris inconnu « %1 »</translation>
    </message>
    <message>
        <source>%1 up or %1 down</source>
        <translation>%1 up ou %1 down</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>un indicateur</translation>
    </message>
    <message>
        <source>a formation</source>
        <translation>un système de jeu</translation>
    </message>
    <message>
        <source>a board mode</source>
        <translation>un mode de tableau</translation>
    </message>
    <message>
        <source>a member count</source>
        <translation>un nombre de joueurs</translation>
    </message>
    <message>
        <source>a list length</source>
        <translation>une longueur de liste</translation>
    </message>
    <message>
        <source>the seed</source>
        <translation>la graine</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tableau</translation>
    </message>
    <message>
        <source>team my or team enemy</source>
        <translation>team my ou team enemy</translation>
    </message>
    <message>
        <source>members takes my|enemy, the count read, the list&apos;s length and the names</source>
        <translation>members attend my|enemy, le nombre lu, la longueur de la liste et les noms</translation>
    </message>
    <message>
        <source>members my or members enemy</source>
        <translation>members my ou members enemy</translation>
    </message>
    <message>
        <source>more names than the list&apos;s length</source>
        <translation>plus de noms que la longueur de la liste</translation>
    </message>
    <message>
        <source>more than %1 names</source>
        <translation>plus de %1 noms</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>coat is green or white</source>
        <translation>coat vaut green ou white</translation>
    </message>
    <message>
        <source>flags are 0 or 1</source>
        <translation>les indicateurs valent 0 ou 1</translation>
    </message>
    <message>
        <source>open takes a board mode %1</source>
        <translation>open attend un mode de tableau %1</translation>
    </message>
    <message>
        <source>this is not a saved Kelvaro board (it must begin with &quot;%1%2&quot;)</source>
        <translation>ce n’est pas un tableau Kelvaro enregistré (il doit commencer par « %1%2 »)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>\u must be followed by {HEX}</source>
        <translation>\u doit être suivi de {HEX}</translation>
    </message>
    <message>
        <source>\u{...} takes 1 to 6 hex digits</source>
        <translation>\u{...} prend de 1 à 6 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>\u{...} is not a character number</source>
        <translation>\u{...} n’est pas un numéro de caractère</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a quoted name</source>
        <translation>échappement inconnu \%1 dans un nom entre guillemets</translation>
    </message>
    <message>
        <source>a quoted name is not closed</source>
        <translation>un nom entre guillemets n’est pas fermé</translation>
    </message>
    <message>
        <source>a quoted name must be followed by a blank</source>
        <translation>un nom entre guillemets doit être suivi d’un blanc</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>« %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 must be %2..%3</source>
        <translation>%1 : valeur attendue de %2 à %3</translation>
    </message>
    <message>
        <source>%1 takes %2 argument(s)</source>
        <translation>%1 attend %2 argument(s)</translation>
    </message>
    <message>
        <source>the format version is not a number</source>
        <translation>la version du format n’est pas un nombre</translation>
    </message>
    <message>
        <source>the %1 was saved by a newer Kelvaro (%2 format %3%4); this one reads format %5</source>
        <translation>ce %1 a été enregistré par un Kelvaro plus récent (format %2 %3%4) ; cette version lit le format %5</translation>
    </message>
    <message>
        <source>, Kelvaro %1</source>
        <translation>, Kelvaro %1</translation>
    </message>
    <message>
        <source>unknown %1 format %2</source>
        <translation>format %1 %2 inconnu</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>plan de séance</translation>
    </message>
    <message>
        <source>the ghost&apos;s input count</source>
        <translation>le nombre d’actions du fantôme</translation>
    </message>
    <message>
        <source>the ghost&apos;s length</source>
        <translation>la durée du fantôme</translation>
    </message>
    <message>
        <source>ghost lines need a board of format %1</source>
        <translation>les lignes ghost demandent un tableau au format %1</translation>
    </message>
    <message>
        <source>ghost takes a count and a length, or an input</source>
        <translation>ghost attend un nombre et une durée, ou une action</translation>
    </message>
    <message>
        <source>a board has one ghost</source>
        <translation>un tableau n’a qu’un seul fantôme</translation>
    </message>
    <message>
        <source>the ghost goes on past a day</source>
        <translation>le fantôme dure plus d’une journée</translation>
    </message>
    <message>
        <source>a ghost line before &quot;ghost COUNT LENGTH&quot;</source>
        <translation>une ligne du fantôme avant « ghost COUNT LENGTH »</translation>
    </message>
    <message>
        <source>the ghost goes past its length</source>
        <translation>le fantôme dépasse sa durée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ghost&apos;s input</source>
        <translation>« %1 » n’est pas une action de fantôme</translation>
    </message>
    <message>
        <source>the ghost has more than its %1 inputs</source>
        <translation>le fantôme a plus que ses %1 actions</translation>
    </message>
    <message>
        <source>the ghost has %1 of its %2 inputs</source>
        <translation>le fantôme n’a que %1 de ses %2 actions</translation>
    </message>
    <message>
        <source>the minutes</source>
        <translation>la durée en minutes</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>%1 is one line (no line break in it)</source>
        <translation>%1 tient sur une seule ligne (sans retour à la ligne)</translation>
    </message>
    <message>
        <source>category is one of %1</source>
        <translation>category vaut l’une des valeurs %1</translation>
    </message>
    <message>
        <source>age is U%1 to U%2 or adults</source>
        <translation>age vaut U%1 à U%2 ou adults</translation>
    </message>
    <message>
        <source>more than %1 %2 lines</source>
        <translation>plus de %1 lignes %2</translation>
    </message>
    <message>
        <source>%1 is out of order (category, age, minutes, tag, point, notes, then seed)</source>
        <translation>%1 n’est pas à sa place (category, age, minutes, tag, point, notes, puis seed)</translation>
    </message>
    <message>
        <source>members comes before the library&apos;s lines</source>
        <translation>members vient avant les lignes de la bibliothèque</translation>
    </message>
</context>
<context>
    <name>kel::story::StoryFile</name>
    <message>
        <source>Saved boards (*.%1);;All files (*)</source>
        <translation>Tableaux enregistrés (*.%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>it is too large to be %1</source>
        <translation>il est trop gros pour être %1</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c’est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>a saved board</source>
        <translation>un tableau enregistré</translation>
    </message>
</context>
<context>
    <name>kel::video::BoardClip</name>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
</context>
<context>
    <name>kel::video::EncoderModule</name>
    <message>
        <source>%1: cannot be loaded</source>
        <translation>%1 : impossible à charger</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s video module</source>
        <translation>%1 n’est pas le module vidéo de ce programme</translation>
    </message>
    <message>
        <source>%1 belongs to another build of the program (version %2, this one needs %3)</source>
        <translation>%1 appartient à une autre compilation du programme (version %2, celle-ci demande %3)</translation>
    </message>
    <message>
        <source>install the package kelvaro-video</source>
        <translation>installez le paquet kelvaro-video</translation>
    </message>
    <message>
        <source>build the program with FFmpeg&apos;s libraries installed (libavcodec, libavformat, libavfilter, libswscale, libavutil: see scripts/packages.txt)</source>
        <translation>compilez le programme avec les bibliothèques de FFmpeg installées (libavcodec, libavformat, libavfilter, libswscale, libavutil : voir scripts/packages.txt)</translation>
    </message>
    <message>
        <source>no folder to look in</source>
        <translation>aucun dossier où chercher</translation>
    </message>
    <message>
        <source>%1 is in none of %2</source>
        <translation>%1 ne se trouve dans aucun de ces dossiers : %2</translation>
    </message>
    <message>
        <source>the video encoder module cannot be loaded: %1; %2</source>
        <translation>le module d’encodage vidéo ne peut pas être chargé : %1 ; %2</translation>
    </message>
</context>
<context>
    <name>kel::video::StoryVideo</name>
    <message>
        <source>the story cannot be played: %1</source>
        <translation>le déroulé ne peut pas être rejoué : %1</translation>
    </message>
    <message>
        <source>the story ends before the video&apos;s start</source>
        <translation>le déroulé se termine avant le début de la vidéo</translation>
    </message>
    <message>
        <source>the story&apos;s board ended: %1</source>
        <translation>le tableau du déroulé s’est terminé : %1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoEncoder</name>
    <message>
        <source>the frame rate is 1 to 100 per second</source>
        <translation>la fréquence d’images va de 1 à 100 par seconde</translation>
    </message>
    <message>
        <source>a GIF plays at most %1 frames per second</source>
        <translation>un GIF affiche au plus %1 images par seconde</translation>
    </message>
    <message>
        <source>the video encoder module cannot start (version %1)</source>
        <translation>le module d’encodage vidéo ne peut pas démarrer (version %1)</translation>
    </message>
    <message>
        <source>the video is not open</source>
        <translation>la vidéo n’est pas ouverte</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoMaker</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>A video is being made; wait for it or cancel it.</source>
        <translation>Une vidéo est en cours de création ; attendez la fin ou annulez-la.</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animé (*.gif)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Making the video…</source>
        <translation>Création de la vidéo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>Image %1 sur %2, encore environ %3</translation>
    </message>
    <message>
        <source>The video cannot be made: %1</source>
        <translation>La vidéo ne peut pas être créée : %1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoOptionsDialog</name>
    <message>
        <source>Make a video</source>
        <translation>Créer une vidéo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>Vidéo MP4</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF animé</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Images par seconde</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>719 × 640</source>
        <translation>719 × 640</translation>
    </message>
    <message>
        <source>1438 × 1280 (2×)</source>
        <translation>1438 × 1280 (2×)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>From the last Enter to the end</source>
        <translation>De la dernière pression sur Entrée jusqu’à la fin</translation>
    </message>
    <message>
        <source>From the last Enter to now</source>
        <translation>De la dernière pression sur Entrée jusqu’à maintenant</translation>
    </message>
    <message>
        <source>The whole story (%1)</source>
        <translation>Tout le déroulé (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The marked stretch, in to out (%1)</source>
        <translation>La séquence marquée, du début à la fin (%1)</translation>
    </message>
    <message>
        <source>Save video…</source>
        <translation>Enregistrer la vidéo…</translation>
    </message>
    <message>
        <source>With ghosts: what really happened, see-through</source>
        <translation>Avec les fantômes : ce qui s’est vraiment passé, en transparence</translation>
    </message>
</context>
</TS>
