<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose the previous or the next program.</source>
        <translation>&lt;b&gt;Haut&lt;/b&gt; et &lt;b&gt;Bas&lt;/b&gt; choisissent le programme précédent ou suivant.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Up&lt;/b&gt; and &lt;b&gt;Page Down&lt;/b&gt; move a page up or down the list.</source>
        <translation>&lt;b&gt;Page précédente&lt;/b&gt; et &lt;b&gt;Page suivante&lt;/b&gt; avancent ou reculent d’une page dans la liste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt; and &lt;b&gt;End&lt;/b&gt;, in the list, choose the first or the last program.</source>
        <translation>&lt;b&gt;Début&lt;/b&gt; et &lt;b&gt;Fin&lt;/b&gt;, dans la liste, choisissent le premier ou le dernier programme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Return&lt;/b&gt;, a double-click or &lt;b&gt;Start&lt;/b&gt; starts the chosen program in a window of its own; the launcher stays open.</source>
        <translation>&lt;b&gt;Entrée&lt;/b&gt;, un double-clic ou &lt;b&gt;Lancer&lt;/b&gt; lance le programme choisi dans une fenêtre à lui ; le lanceur reste ouvert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt; empties the filter and gives the whole list back; the chosen program stays chosen.</source>
        <translation>&lt;b&gt;Échap&lt;/b&gt; vide le filtre et rend toute la liste ; le programme choisi reste choisi.</translation>
    </message>
    <message>
        <source>Typing while the list has the focus goes on in the filter.</source>
        <translation>Ce que l’on tape quand la liste a le focus va dans le filtre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;Help&lt;/b&gt; opens this help; &lt;b&gt;Ctrl+W&lt;/b&gt; or &lt;b&gt;Ctrl+Q&lt;/b&gt; closes the launcher.</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; ou &lt;b&gt;Aide&lt;/b&gt; ouvre cette aide ; &lt;b&gt;Ctrl+W&lt;/b&gt; ou &lt;b&gt;Ctrl+Q&lt;/b&gt; ferme le lanceur.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Version %1. Licence: %2. The toolbox is free software: you may use, copy, change and share it under the terms of that licence, whose text comes with it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Version %1. Licence : %2. La boîte à outils est un logiciel libre : vous pouvez l’utiliser, la copier, la modifier et la partager selon les termes de cette licence, dont le texte l’accompagne.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 small programs, one window each, answer the questions of elementary number theory. The launcher lists them by subject (%2), each with its name, the title of its window and what it answers.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 petits programmes, chacun dans sa fenêtre, répondent aux questions de la théorie élémentaire des nombres. Le lanceur les range par thème (%2), chacun avec son nom, le titre de sa fenêtre et ce qu’il donne.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;p&gt;In a program, type whole numbers into its boxes, click RUN and read the answer; CLEAR empties the boxes and EXIT closes the window.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans un programme, tapez des nombres entiers dans ses cases, cliquez sur RUN et lisez la réponse ; CLEAR vide les cases et EXIT ferme la fenêtre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Finding a program&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Trouver un programme&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type words of what you look for into &lt;b&gt;Find&lt;/b&gt;, such as prime, twin, residue, mod or pi: the list narrows as you type. A word is found inside a program&apos;s file name, or at the start of a word of its name, of what it answers, of its subject or of its search words, so that pi finds the digits of pi and not the primes. Every word typed must be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tapez des mots de ce que vous cherchez dans &lt;b&gt;Rechercher&lt;/b&gt;, comme premier, jumeaux, résidu, mod ou pi : la liste se réduit à mesure que vous tapez. Un mot est trouvé dans le nom de fichier d’un programme, ou au début d’un mot de son nom, de ce qu’il donne, de son thème ou de ses mots-clés, si bien que pi trouve les décimales de pi et non les nombres premiers. Les mots anglais sont trouvés aussi. Chaque mot tapé doit être trouvé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A greyed program, marked (not available), is not built or not installed, and cannot be started.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un programme grisé, marqué (non disponible), n’est pas compilé ou pas installé, et ne peut pas être lancé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keys&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Touches&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this window, &lt;b&gt;Escape&lt;/b&gt; or &lt;b&gt;Ctrl+W&lt;/b&gt; closes it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans cette fenêtre, &lt;b&gt;Échap&lt;/b&gt; ou &lt;b&gt;Ctrl+W&lt;/b&gt; la ferme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1: Help and About</source>
        <translation>%1 : aide et à propos</translation>
    </message>
    <message>
        <source>The toolbox&apos;s version and licence, how to find and start a program, and the keys. Escape closes it.</source>
        <translation>La version et la licence de la boîte à outils, comment trouver et lancer un programme, et les touches. Échap la ferme.</translation>
    </message>
    <message>
        <source>Help and About</source>
        <translation>Aide et à propos</translation>
    </message>
    <message>
        <source>The help text; the arrow keys and Page Up and Page Down move through it.</source>
        <translation>Le texte de l’aide ; les flèches et Page précédente et Page suivante le parcourent.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the help.</source>
        <translation>Ferme l’aide.</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>a word of what you look for: prime, twin, residue, mod, pi</source>
        <translation>un mot de ce que vous cherchez : premier, jumeaux, résidu, mod, pi</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Narrows the list to the programs whose name or description holds the words typed. Up and Down choose a program, Return starts it.</source>
        <translation>Réduit la liste aux programmes dont le nom ou la description contient les mots saisis. Haut et Bas choisissent un programme, Entrée le lance.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>What it answers</source>
        <translation>Ce qu’il donne</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>The programs of the toolbox, grouped by subject. Return or a double-click starts the chosen program.</source>
        <translation>Les programmes de la boîte à outils, groupés par thème. Entrée ou un double-clic lance le programme choisi.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Starts the chosen program in a window of its own.</source>
        <translation>Lance le programme choisi dans une fenêtre à lui.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Opens the toolbox&apos;s help and About: its name, version and licence.</source>
        <translation>Ouvre l’aide et la fiche « À propos » de la boîte à outils : son nom, sa version et sa licence.</translation>
    </message>
    <message>
        <source>Help and About (F1)</source>
        <translation>Aide et à propos (F1)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Vider le filtre</translation>
    </message>
    <message>
        <source> (not available)</source>
        <translation> (non disponible)</translation>
    </message>
    <message>
        <source>No program matches these words.</source>
        <translation>Aucun programme ne correspond à ces mots.</translation>
    </message>
    <message>
        <source>%1 is not available: it is not built or installed.</source>
        <translation>%1 n’est pas disponible : il n’est pas compilé ou pas installé.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1 lancé.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 n’a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>primes and factors</source>
        <translation>nombres premiers et facteurs</translation>
    </message>
    <message>
        <source>modular arithmetic</source>
        <translation>arithmétique modulaire</translation>
    </message>
    <message>
        <source>divisors and aliquot sequences</source>
        <translation>diviseurs et suites aliquotes</translation>
    </message>
    <message>
        <source>equations in integers</source>
        <translation>équations en nombres entiers</translation>
    </message>
    <message>
        <source>sequences and expansions</source>
        <translation>suites et développements</translation>
    </message>
    <message>
        <source>Primality Test</source>
        <translation>Test de primalité</translation>
    </message>
    <message>
        <source>whether N is prime, and if not its smallest divisor</source>
        <translation>si N est premier et, sinon, son plus petit diviseur</translation>
    </message>
    <message>
        <source>prime,primality,divisor,factor</source>
        <translation>premier, primalité, diviseur, facteur</translation>
    </message>
    <message>
        <source>Next Prime</source>
        <translation>Nombre premier suivant</translation>
    </message>
    <message>
        <source>the smallest prime above N</source>
        <translation>le plus petit nombre premier supérieur à N</translation>
    </message>
    <message>
        <source>prime,next prime</source>
        <translation>premier, nombre premier suivant</translation>
    </message>
    <message>
        <source>Prime Factors</source>
        <translation>Facteurs premiers</translation>
    </message>
    <message>
        <source>the prime factors of N</source>
        <translation>les facteurs premiers de N</translation>
    </message>
    <message>
        <source>prime,factor,factorization,factorisation</source>
        <translation>premier, facteur, décomposition, factorisation</translation>
    </message>
    <message>
        <source>Twin Primes</source>
        <translation>Nombres premiers jumeaux</translation>
    </message>
    <message>
        <source>the first twenty twin-prime pairs from N on</source>
        <translation>les vingt premiers couples de nombres premiers jumeaux à partir de N</translation>
    </message>
    <message>
        <source>prime,twin,twin primes</source>
        <translation>premier, jumeaux, nombres premiers jumeaux</translation>
    </message>
    <message>
        <source>Prime Pairs p and 2p + 1</source>
        <translation>Nombres premiers p et 2p + 1</translation>
    </message>
    <message>
        <source>the primes p of a range for which 2p + 1 is prime too</source>
        <translation>les nombres premiers p d’un intervalle pour lesquels 2p + 1 est premier aussi</translation>
    </message>
    <message>
        <source>prime,safe prime,2p+1</source>
        <translation>premier, nombre premier sûr, 2p+1</translation>
    </message>
    <message>
        <source>Prime Deserts</source>
        <translation>Déserts de nombres premiers</translation>
    </message>
    <message>
        <source>the widest gap between consecutive primes in a range</source>
        <translation>le plus grand écart entre nombres premiers consécutifs d’un intervalle</translation>
    </message>
    <message>
        <source>prime,gap,prime gap</source>
        <translation>premier, écart, écart entre nombres premiers</translation>
    </message>
    <message>
        <source>Primes in a Range</source>
        <translation>Premiers dans un intervalle</translation>
    </message>
    <message>
        <source>all primes of a range and their count</source>
        <translation>tous les nombres premiers d’un intervalle et leur nombre</translation>
    </message>
    <message>
        <source>prime,list,count,sieve</source>
        <translation>premier, liste, nombre, crible</translation>
    </message>
    <message>
        <source>Primes of x² - x + 41</source>
        <translation>Premiers de forme x² - x + 41</translation>
    </message>
    <message>
        <source>which values of x^2 - x + 41 are prime over a range of x</source>
        <translation>les valeurs de x^2 - x + 41 qui sont premières, pour x dans un intervalle</translation>
    </message>
    <message>
        <source>prime,polynomial,quadratic</source>
        <translation>premier, polynôme, quadratique</translation>
    </message>
    <message>
        <source>Sums of Two Primes</source>
        <translation>Sommes de deux premiers</translation>
    </message>
    <message>
        <source>every way of writing an even N as a sum of two primes</source>
        <translation>toutes les écritures d’un entier pair N comme somme de deux nombres premiers</translation>
    </message>
    <message>
        <source>prime,sum,even,two primes</source>
        <translation>premier, somme, pair, deux nombres premiers</translation>
    </message>
    <message>
        <source>Modular Power</source>
        <translation>Puissance modulaire</translation>
    </message>
    <message>
        <source>A^B mod C</source>
        <translation>A^B mod C</translation>
    </message>
    <message>
        <source>modular,power,exponent,remainder,mod</source>
        <translation>modulaire, puissance, exposant, reste, mod</translation>
    </message>
    <message>
        <source>Order Modulo a Prime</source>
        <translation>Ordre modulo un nombre premier</translation>
    </message>
    <message>
        <source>the order of A modulo a prime P</source>
        <translation>l’ordre de A modulo un nombre premier P</translation>
    </message>
    <message>
        <source>modular,order,primitive root,prime modulus</source>
        <translation>modulaire, ordre, racine primitive, module premier</translation>
    </message>
    <message>
        <source>Quadratic Residues</source>
        <translation>Résidus quadratiques</translation>
    </message>
    <message>
        <source>the quadratic residues and non-residues of a prime</source>
        <translation>les résidus et non-résidus quadratiques d’un nombre premier</translation>
    </message>
    <message>
        <source>modular,residue,quadratic residue,non-residue,prime modulus</source>
        <translation>modulaire, résidu, résidu quadratique, non-résidu, module premier</translation>
    </message>
    <message>
        <source>Least Non-Residue, Prim. Root</source>
        <translation>Non-résidu et racine primitive</translation>
    </message>
    <message>
        <source>the least quadratic non-residue and least primitive root of a prime</source>
        <translation>le plus petit non-résidu quadratique et la plus petite racine primitive d’un nombre premier</translation>
    </message>
    <message>
        <source>modular,residue,non-residue,primitive root,prime modulus</source>
        <translation>modulaire, résidu, non-résidu, racine primitive, module premier</translation>
    </message>
    <message>
        <source>Square Roots Modulo a Prime</source>
        <translation>Racines carrées modulo P</translation>
    </message>
    <message>
        <source>the solutions of X^2 = A (mod P)</source>
        <translation>les solutions de X^2 = A (mod P)</translation>
    </message>
    <message>
        <source>modular,square root,congruence,residue,prime modulus</source>
        <translation>modulaire, racine carrée, congruence, résidu, module premier</translation>
    </message>
    <message>
        <source>Proper Divisors</source>
        <translation>Diviseurs propres</translation>
    </message>
    <message>
        <source>the proper divisors of N, their count and sum</source>
        <translation>les diviseurs propres de N, leur nombre et leur somme</translation>
    </message>
    <message>
        <source>divisor,sum of divisors,perfect</source>
        <translation>diviseur, somme des diviseurs, parfait</translation>
    </message>
    <message>
        <source>Amicable Numbers</source>
        <translation>Nombres amiables</translation>
    </message>
    <message>
        <source>the amicable numbers below 100000</source>
        <translation>les nombres amiables inférieurs à 100000</translation>
    </message>
    <message>
        <source>amicable,divisor,pairs</source>
        <translation>amiable, diviseur, couples</translation>
    </message>
    <message>
        <source>Aliquot Sequences</source>
        <translation>Suites aliquotes</translation>
    </message>
    <message>
        <source>the aliquot sequence of N and how it ends</source>
        <translation>la suite aliquote de N et la façon dont elle se termine</translation>
    </message>
    <message>
        <source>aliquot,divisor,sequence</source>
        <translation>aliquote, diviseur, suite</translation>
    </message>
    <message>
        <source>Sums of Two Squares</source>
        <translation>Sommes de deux carrés</translation>
    </message>
    <message>
        <source>the ways of writing N as X^2 + Y^2</source>
        <translation>les écritures de N sous la forme X^2 + Y^2</translation>
    </message>
    <message>
        <source>squares,sum of two squares,equation</source>
        <translation>carrés, somme de deux carrés, équation</translation>
    </message>
    <message>
        <source>Linear Equation Ax + By = C</source>
        <translation>Équation linéaire Ax + By = C</translation>
    </message>
    <message>
        <source>the positive solutions of Ax + By = C</source>
        <translation>les solutions positives de Ax + By = C</translation>
    </message>
    <message>
        <source>linear equation,equation,integer solutions</source>
        <translation>équation linéaire, équation, solutions entières, diophantienne</translation>
    </message>
    <message>
        <source>Equation K = A² - B³</source>
        <translation>Équation K = A² - B³</translation>
    </message>
    <message>
        <source>the solutions of K = A^2 - B^3 up to a limit</source>
        <translation>les solutions de K = A^2 - B^3 jusqu’à une borne</translation>
    </message>
    <message>
        <source>elliptic curve,cubic,equation</source>
        <translation>courbe elliptique, cubique, équation</translation>
    </message>
    <message>
        <source>Pythagorean Triples</source>
        <translation>Triplets pythagoriciens</translation>
    </message>
    <message>
        <source>the Pythagorean triple built from M and N</source>
        <translation>le triplet pythagoricien construit à partir de M et N</translation>
    </message>
    <message>
        <source>pythagorean,triple,triangle,hypotenuse</source>
        <translation>pythagoricien, triplet, triangle, hypoténuse</translation>
    </message>
    <message>
        <source>Sum of Two Predecessors</source>
        <translation>Somme des deux précédents</translation>
    </message>
    <message>
        <source>the first 73 terms of the sum-of-two-predecessors sequence</source>
        <translation>les 73 premiers termes de la suite dont chaque terme est la somme des deux précédents</translation>
    </message>
    <message>
        <source>sequence,recurrence</source>
        <translation>suite, récurrence</translation>
    </message>
    <message>
        <source>The 3n + 1 Sequence</source>
        <translation>La suite 3n + 1</translation>
    </message>
    <message>
        <source>the 3n+1 sequence of N</source>
        <translation>la suite 3n+1 de N</translation>
    </message>
    <message>
        <source>sequence,3n+1,collatz</source>
        <translation>suite, 3n+1, collatz, syracuse</translation>
    </message>
    <message>
        <source>Row of the Binomial Triangle</source>
        <translation>Ligne du triangle binomial</translation>
    </message>
    <message>
        <source>row N of the binomial triangle</source>
        <translation>la ligne N du triangle binomial</translation>
    </message>
    <message>
        <source>binomial,triangle,coefficients,pascal</source>
        <translation>binomial, triangle, coefficients binomiaux, pascal</translation>
    </message>
    <message>
        <source>Continued Fraction of √S</source>
        <translation>Fraction continue de √S</translation>
    </message>
    <message>
        <source>the continued fraction of the square root of S</source>
        <translation>la fraction continue de la racine carrée de S</translation>
    </message>
    <message>
        <source>continued fraction,square root</source>
        <translation>fraction continue, racine carrée</translation>
    </message>
    <message>
        <source>Fractions Converging to √2</source>
        <translation>Fractions convergeant vers √2</translation>
    </message>
    <message>
        <source>the first 30 fractions converging to the square root of 2</source>
        <translation>les 30 premières fractions convergeant vers la racine carrée de 2</translation>
    </message>
    <message>
        <source>square root,fraction,convergents,continued fraction</source>
        <translation>racine carrée, fraction, réduites, fraction continue</translation>
    </message>
    <message>
        <source>Digits of Pi</source>
        <translation>Décimales de pi</translation>
    </message>
    <message>
        <source>up to 10000 digits of pi</source>
        <translation>jusqu’à 10000 décimales de pi</translation>
    </message>
    <message>
        <source>pi,digits</source>
        <translation>pi, décimales, chiffres</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: number-theory-toolbox [--help | --version | --list] [QT-OPTION]...</source>
        <translation>Utilisation : number-theory-toolbox [--help | --version | --list] [OPTION-QT]...</translation>
    </message>
    <message>
        <source>Opens the window of the %1, which lists its %2 programs
of elementary number theory by subject. Type words of what you look for to
narrow the list; Return starts the chosen program in a window of its own.</source>
        <translation>Ouvre la fenêtre de %1, qui range par thème ses %2
programmes de théorie élémentaire des nombres. Tapez des mots de ce que vous
cherchez pour réduire la liste ; Entrée lance le programme choisi dans une
fenêtre à lui.</translation>
    </message>
    <message>
        <source>  -h, --help     print this help and exit
      --version  print the version and the licence and exit
      --list     print a line per program and exit: its file name, its menu
                 name, its subject, what it answers and the program that would
                 start ("-" where there is none), separated by tabs</source>
        <translation>  -h, --help     afficher cette aide et quitter
      --version  afficher la version et la licence et quitter
      --list     afficher une ligne par programme et quitter : son nom de
                 fichier, son nom, son thème, ce qu’il donne et le programme
                 qui serait lancé (« - » s’il n’y en a pas), séparés par des
                 tabulations</translation>
    </message>
    <message>
        <source>Qt's standard options, such as -platform NAME, -style NAME and -reverse, are
handed to Qt.</source>
        <translation>Les options standard de Qt, comme -platform NOM, -style NOM et -reverse, sont
transmises à Qt.</translation>
    </message>
</context>
<context>
    <name>metainfo</name>
    <message>
        <source>Small programs that answer questions of elementary number theory</source>
        <translation>Petits programmes qui répondent aux questions de la théorie élémentaire des nombres</translation>
    </message>
</context>
</TS>
